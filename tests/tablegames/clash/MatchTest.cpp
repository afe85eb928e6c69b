/*
 * Plays two whole matches in a row and compares what the screen shows with results worked out
 * afresh from the cards. The turns use drag gestures; the finished board is first checked against
 * the server's replies, and its cards then give the expected points, score and wallet. Wallet and
 * running score carry over from the first match to the second.
 */
#include "engine/Random.h"
#include "foundation/util/Chips.h"
#include "rules/Showdown.h"
#include "tablegames/clash/ClashTest.h"

namespace varnock::test {
namespace {

// Against the built-in server's computer player.
class ClashMatches : public ClashTest, public testing::WithParamInterface<int> {
 protected:
  static rules::ClashHands Columns(const std::string& side) {
    const std::vector<Card> centre = Cards(Centre()), slots = Cards(side);
    rules::ClashHands columns;
    for (int c = 0; c < 3; ++c) columns[c] = {centre.at(c), slots.at(c), slots.at(c + 3)};
    return columns;
  }

  // A column's label shows the hand's name and its own points, plus one if it beats the other
  // hand; a tie adds nothing to either.
  static std::string Verdict(const std::vector<Card>& hand, const std::vector<Card>& other) {
    const rules::ClashHand rated = rules::RateClashHand(hand);
    return fmt::format("{} {}", rated.name,
                       rated.points + std::is_gt(rules::CompareHands(hand, other)));
  }

  // A silent turn drags nothing and still waits for the hand to empty, so a card has to be placed
  // without the player.
  void PlayTurn(bool isSilent) {
    Until([&] { return Hand().find('-') == std::string::npos; });
    Run(0.7);
    if (!isSilent) {
      int slot = Random::Range(0, 6);
      while (!Board().BottomCards[slot]->IsOpen()) slot = (slot + 1) % 6;
      const int k = Random::Range(0, 4);
      const std::string card = NameOf(Cards(Hand()).at(k));
      Hold(k, slot);
      EXPECT_THAT(Mine(), testing::HasSubstr("(" + card + ")"));
      Release();
      EXPECT_EQ(NameOf(Board().BottomCards[slot]->card->Card), card);
    }
    Until([] { return Hand() == "- - - -"; });
  }

  void ExpectTheBoardThatTheServerSent() {
    std::vector<Card> mine(6), theirs(6);
    for (const net::Object& placed : server.Replies(804)) {
      const bool isMine = placed.GetObject("player").GetInt("lid") == Controller()->localId;
      // The opponent's rows are swapped on this screen: their index 1 is slot 4 here, and their
      // index 4 is slot 1.
      const int index = placed.GetInt("index");
      (isMine ? mine.at(index) : theirs.at((index + 3) % 6)) =
          rules::ReadCard(placed.GetString("card"));
    }
    EXPECT_EQ(Mine(), NamesOf(mine));
    EXPECT_EQ(Theirs(), NamesOf(theirs));
  }
};

TEST_P(ClashMatches, TheScreenAndTheWalletAgreeWithTheCards) {
  Options options;
  options.game = "clash";
  options.seed = GetParam();
  Launch(options);
  PassFirstRun();
  UntilScene(kClashScene);

  int wallet = PlayerProfile::CurrentChips(), runningScore = 0;
  for (int match = 0; match < 2; ++match) {
    for (int turn = 0; turn < 6; ++turn) PlayTurn(match == 1 && turn == 2);
    Until([] { return Shows("lbl_TopPoints_2"); });
    Run(1);
    ExpectTheBoardThatTheServerSent();
    const rules::ClashHands mine = Columns(Mine()), theirs = Columns(Theirs());
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(Board().lbl_BottomPoints[c]->text, Verdict(mine[c], theirs[c]));
      EXPECT_EQ(Board().lbl_TopPoints[c]->text, Verdict(theirs[c], mine[c]));
    }

    const int score = rules::ClashScore(mine, theirs);
    // The score may be negative: -3 takes 1,500 chips from the wallet.
    wallet += 500 * score;
    runningScore += score;
    Until([] { return Shows("clashWinScreenScript"); });
    EXPECT_EQ(TextOf("lbl_YouScorePoint"), fmt::format("Score : {}", runningScore));
    EXPECT_EQ(TextOf("lbl_YouChip"), Util::GetChipInString(wallet));
    EXPECT_EQ(PlayerProfile::CurrentChips(), wallet);

    Until([] { return !Shows("clashWinScreenScript"); });
    EXPECT_EQ(server.Replies(802).size(), match + 1u) << "the next match cut the result short";
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ClashMatches, testing::Values(1, 2, 3));

}  // namespace
}  // namespace varnock::test
