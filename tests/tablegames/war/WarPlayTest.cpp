/*
 * Plays War from end to end against the built-in server and compares what the scene shows with
 * what the server sent and what the wallet holds. PlayMatch drives one match: it picks a side,
 * lays chips, waits for betting to close, has WinnerOnBoard judge the visible cards, and then
 * checks the result screen. TotalOn supplies the expected pots by adding up the server's bet
 * replies. Extra people join over raw links kept in guests_.
 */
#include "WarTest.h"
#include "core/startup/GameConfig.h"
#include "foundation/util/Chips.h"
#include "rules/CardEngineTeenPatti.h"
#include "rules/Showdown.h"
#include "support/ServerRig.h"

namespace varnock::test {
namespace {

// The whole game, opened with --game war, against the built-in server.
class WarPlayTest : public GameTest {
 protected:
  void Arrive(std::uint64_t seed) {
    Launch({.game = "war", .seed = seed});
    PassFirstRun();
    UntilScene(kWarScene);
  }

  void UntilShown(const char* name) {
    Until([name] { return Shows(name); }, 45);
  }

  // Bets the automatic 20 and the chips, and checks all that the match shows and books.
  bool PlayMatch(const std::string& side, const std::vector<int>& chips) {
    const int before = PlayerProfile::CurrentChips();
    TapWhenReady(side + "PlayerSelectButton");
    // TotalOn adds up whatever is in this log, so it is emptied before the wait for the automatic
    // bet. Otherwise the bets of earlier matches would count towards this match's pots.
    server.sent.clear();
    Until("My Bet 20");
    EXPECT_LT(Find("m_" + side + "CardDeck")->WorldPosition().y, 0);

    int stake = 20;
    for (const int chip : chips) {
      Tap("bet" + std::to_string(chip));
      stake += chip;
    }
    Until("Betting Closed");
    EXPECT_EQ(TextOf("lbl_my" + side + "Pot"), "My Bet " + Util::GetChipInString(stake));
    EXPECT_EQ(TextOf("slot_0/potValue"), Util::GetChipInString(before - stake));
    EXPECT_EQ(TextOf("lbl_redPot"), TotalOn("red"));
    EXPECT_EQ(TextOf("lbl_blackPot"), TotalOn("black"));

    const bool won = WinnerOnBoard() == side;
    // Chips {500, 100} make a stake of 20 + 500 + 100 = 620. A win leaves before + 620 and a prize
    // label of 1,240, while a loss leaves before - 620 and a label of 620, the amount lost.
    const std::string after = Util::GetChipInString(before + (won ? stake : -stake));
    Until([&] { return TextOf("slot_0/potValue") == after; }, 8);
    UntilShown("winScreenScript");
    EXPECT_EQ(TextOf("lbl_WinStatus"), won ? "You Won" : "You Lost");
    EXPECT_EQ(TextOf("lbl_WinPrize"), Util::GetChipInString(won ? 2 * stake : stake) + " Chips");
    EXPECT_EQ(PlayerProfile::CurrentChips(), before + (won ? stake : -stake));
    return won;
  }

  std::string TotalOn(const std::string& prop) {
    int total = 0;
    for (const net::Object& bet : server.Replies(803)) {
      if (bet.GetString("betProp") == prop) total += bet.GetInt("bet");
    }
    return "bet : " + Util::GetChipInString(total);
  }

  // Judges the cards on the screen, and expects the ribbons to agree.
  std::string WinnerOnBoard() {
    UntilShown("m_BlackHandRankBg");
    Run(2);
    // Red needs a strictly better hand, so equal hands go to Black.
    const bool redWins =
        std::is_gt(rules::CompareHands(Cards(HandOnBoard("Red")), Cards(HandOnBoard("Black"))));
    const std::string winner = redWins ? "Red" : "Black";
    for (const std::string side : {"Red", "Black"}) {
      EXPECT_EQ(TextOf("lbl_" + side + "HandRank"),
                Util::GetHandRankWithPercentage(Cards(HandOnBoard(side))));
      EXPECT_EQ(SpriteOf("m_" + side + "HandRankBg"),
                side == winner ? "winner ranking ribbon" : "looser ranking ribbon");
    }
    return winner;
  }

  // Someone else, who speaks the wire format directly.
  void SeatGuest() {
    // The link joins guests_ before the size is read, so the first guest gets lid 1. The vector
    // also keeps the link alive after this method returns.
    const auto link = guests_.emplace_back(RealServer().Dialer()("", 0));
    const net::Object ready{{"lid", guests_.size()}};
    link->Send(net::Encode(
        LoginMessage({{"appId", GameConfig::AppId()}, {"apiKey", GameConfig::ApiKey()}})));
    link->Send(net::Encode({{"op", "join"}, {"room", kWarRoom.name}}));
    SendAs(*link, 600, ready);
  }

  void GuestsBet() {
    for (const auto& link : guests_) SendAs(*link, 601, {{"betValue", 100}, {"betProp", "red"}});
  }

 private:
  static void SendAs(net::Link& link, int cmd, const net::Object& data) {
    link.Send(net::Encode({{"op", "request"},
                           {"name", "client_cmd"},
                           {"room", kWarRoom.name},
                           {"params", net::Object{{"cmd", cmd}, {"data", data}}}}));
  }

  std::vector<std::shared_ptr<net::Link>> guests_;
};

class WarSeededTest : public WarPlayTest, public testing::WithParamInterface<int> {};

TEST_P(WarSeededTest, ScreenAndWalletAgreeWithTheCardsAndStakes) {
  Arrive(GetParam());
  const std::pair<std::string, std::vector<int>> matches[] = {
      {"Red", {500, 100}}, {"Red", {}}, {"Black", {500, 500, 20}}, {"Black", {100}}, {"Red", {20}}};
  // A set holds true and false once each, so a size of 2 means that both came up.
  std::set<bool> outcomes;
  for (const auto& [side, chips] : matches) outcomes.insert(PlayMatch(side, chips));
  EXPECT_EQ(outcomes.size(), 2u) << "the seed should bring both a win and a loss";
}

INSTANTIATE_TEST_SUITE_P(Seeds, WarSeededTest, testing::Values(1, 2, 3));

TEST_F(WarPlayTest, NinePeoplePushOutTheComputersAndAllShow) {
  Arrive(1);
  UntilShown("warVsSCreenScript");
  for (int guest = 0; guest < 9; ++guest) SeatGuest();
  Until("My Bet 20");
  GuestsBet();
  Run(1);
  // Nine guests and the player make ten people for nine avatars: eight guests fill the red tables,
  // four at each, and the ninth guest finds no place.
  EXPECT_EQ(FindAll("m_avata").size(), 9u);
  EXPECT_EQ(TextOf("lbl_redPot"), TotalOn("red"));
  EXPECT_EQ(Find("RedLeftTable")->Children().size(), 4u);
  EXPECT_EQ(Find("RedRightTable")->Children().size(), 4u);
}

TEST_F(WarPlayTest, AStakeStandsAfterLeavingAndTheReturnWaitsForTheNextMatch) {
  Arrive(1);
  const int before = PlayerProfile::CurrentChips();
  Until("My Bet 20");
  Tap("bet500");
  Tap("m_BackButton");
  TapWhenReady("m_PositiveButton");
  UntilScene(kMainScene);
  // The first change to the wallet has to be the whole stake of 20 + 500, up or down, because the
  // test doesn't know who wins.
  Until([&] { return PlayerProfile::CurrentChips() != before; }, 30);
  EXPECT_EQ(std::abs(PlayerProfile::CurrentChips() - before), 520);

  SeatGuest();
  Run(10);
  Open(kWarScene);
  UntilShown("m_WaitModal");
  PlayMatch("Black", {100});
}

TEST_F(WarPlayTest, APlayerWhoHasLostEverythingIsSentHomeAfterTheResult) {
  Arrive(1);
  server::Accounts& accounts = RealServer().GetServices().accounts;
  const server::AccountId id = Connector::Instance->sfs->Myself().value();
  do {
    // Books the difference that brings the account to 30, so a win in the last round doesn't carry
    // over. The automatic 20 leaves 10, which can't pay for the 100 tapped next; the stake stays
    // 20 and a loss ends at 10 chips.
    accounts.Book({{id, 30 - accounts.Get(id).chips}});
    Until("My Bet 20");
    Tap("bet100");
    UntilShown("winScreenScript");
  } while (Sees("You Won"));
  EXPECT_EQ(TextOf("lbl_WinPrize"), "20 Chips");

  Until([] { return CurrentScene() != kWarScene; }, 9);
  EXPECT_EQ(PlayerProfile::CurrentChips(), 10);
  Until([] { return CanTap("m_PlayWithComButton"); }, 5);
}

}  // namespace
}  // namespace varnock::test
