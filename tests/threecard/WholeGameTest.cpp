/*
 * Plays whole three-card games against the real scene, from the deal to the clearing of the table.
 * The tests act as the server: they change the model, tell the controller, and compare labels,
 * chips, wallets, sent commands and published topics with sums worked out by hand. Mark passes on
 * a change in one player, and StartClock with ExpectAt pins the moments of the animations. The
 * steps build on each other, so changing one bet shifts the later totals.
 */
#include <gmock/gmock.h>

#include "core/profile/Settings.h"
#include "threecard/TableRig.h"

namespace varnock::test {
namespace {

using testing::ElementsAre;

class WholeGame : public TableRig {
 protected:
  void SetUp() override { OpenTable(); }

  static std::string StatusAt(int seat) { return Seat(seat).lbl_PlayerCardStatus->text; }
  static std::string WalletAt(int seat) { return Seat(seat).lbl_PlayerChips->text; }
  // A hidden label counts as no message, whatever text it still holds.
  static std::string Message() {
    return Local().controllsMessage->IsShown() ? Local().controllsMessage->text : "";
  }
  static int CardsAt(int seat) {
    return static_cast<int>(std::ranges::count_if(
        Seat(seat).CardsArray, [](const Ref<CardScript>& card) { return card->IsShown(); }));
  }

  // Sets the flag in the model before the controller is told, because the update carries the
  // player as he then stands. The member pointer lets one helper serve both seen and packed.
  static void Mark(int pos, bool Player::*flag) {
    At(pos).*flag = true;
    controller().onStateUpdate(table(), At(pos));
  }

  // Runs to just before a moment, counted from StartClock, and checks that it is then that
  // `happens` comes true.
  void StartClock() { began_ = clock->Monotonic(); }
  void ExpectAt(Seconds moment, const std::function<bool()>& happens) {
    // Three frames on either side absorb rounding to whole frames. A call ends three frames after
    // its moment, so the next moment must lie more than six frames later.
    constexpr Seconds kSlack = 3 * kFrame;
    // Run takes a duration, so the moment is turned into the time still left from now.
    Run(began_ + moment - kSlack - clock->Monotonic());
    EXPECT_FALSE(happens()) << "before " << moment << " s";
    Run(2 * kSlack);
    EXPECT_TRUE(happens()) << "after " << moment << " s";
  }

 private:
  Seconds began_ = 0;
};

// Dara plays from server seat 3, so Emeka is at 1, Bilal at 3 and Chen at 4.
TEST_F(WholeGame, Seated) {
  Fill({1, 2, 3, 4}, 3);
  StartClock();
  controller().startNewGame(table());
  EXPECT_EQ(Seat(0).playerNameLabel->text, "Dara");
  EXPECT_EQ(Seat(1).playerNameLabel->text, "Emeka");
  EXPECT_TRUE(Seat(3).dealerIcon->IsShown());
  EXPECT_EQ(Message(), "Dealing cards...");
  EXPECT_EQ(ChipsOnTable(), 4u);
  ExpectAt(0.5, [] { return CardsAt(0) == 1 && CardsAt(4) == 1; });
  ExpectAt(0.85, [] { return CardsAt(1) == 2; });
  ExpectAt(1.2, [] { return CardsAt(3) == 3 && !Shows("m_DealerCards"); });
  ExpectAt(1.6, [] { return Shows("tablePot"); });
  EXPECT_EQ(TextOf("tablePotValue"), "600");
  EXPECT_EQ(CardsAt(2), 0);
  // startNewGame was called without Deal, so the boots are booked in the model by hand: 4 * 150
  // from the four players. EndTurn adds to this pot, and without the 600 the later totals would be
  // wrong.
  table().pot = 600;
  for (const int pos : {1, 2, 3, 4}) At(pos).pot -= 150;

  // Emeka bets seen, and Dara doubles blind.
  TurnTo(4, 150);
  EXPECT_TRUE(Seat(1).timerActive());
  EXPECT_FALSE(CanTap("m_BetButton"));
  // Must come before the turn ends, as the status then reads "chaal" for a player who has seen his
  // cards and "BLIND" for one who has not.
  Mark(4, &Player::seen);
  EndTurn(300);
  EXPECT_FALSE(Seat(1).timerActive());
  EXPECT_EQ(StatusAt(1), "chaal\n300");
  EXPECT_EQ(WalletAt(1), "9,550");
  EXPECT_EQ(TextOf("tablePotValue"), "900");

  TurnTo(3, 150);
  EXPECT_EQ(TextOf("lbl_ChaalButtonStatus"), "BLIND");
  EXPECT_FALSE(Shows("m_SideShowButton") || Shows("m_ShowButton"));
  Tap("m_MoreButton");
  Tap("m_BetButton");
  // The local player's bet shows at the tap, 900 + 300, before any answer. EndTurn then brings the
  // same bet through the model, and the six chips, four boots and two bets, show that it was not
  // laid twice.
  EXPECT_EQ(TextOf("tablePotValue"), "1,200");
  EndTurn(300);
  EXPECT_EQ(StatusAt(0), "BLIND\n300");
  EXPECT_EQ(ChipsOnTable(), 6u);
  EXPECT_EQ(PlayerProfile::CurrentChips(), 9550);

  // Chen packs, Bilal bets, and Dara looks at her cards before she bets again.
  TurnTo(2, 300);
  Mark(2, &Player::packed);
  EndTurn(0);
  EXPECT_EQ(StatusAt(4), "pack");
  TurnTo(1, 300);
  EndTurn(300);

  // Set before TurnTo, which hands the table to the controller. With a bet of 300, the seen player
  // is then offered 600.
  table().blind = 1;
  TurnTo(3, 300);
  Tap("player0/CardDeck");
  At(3).cards = Cards("SA SK SQ");
  controller().onSeeCards(At(3));
  Mark(3, &Player::seen);
  Until("Pure Sequence", 3);
  EXPECT_EQ(TextOf("lbl_ChaalButtonStatus"), "CHAAL");
  EXPECT_EQ(TextOf("lbl_ChaalValue"), "600");
  Tap("m_BetButton");
  EndTurn(600);
  EXPECT_EQ(TextOf("tablePotValue"), "2,100");

  // She asks Emeka for a side show, and wins it.
  TurnTo(3, 600);
  Tap("m_SideShowButton");
  EXPECT_EQ(Message(), "Waiting...");
  // The player who is asked holds the turn, and the one who asks is the next in play below him:
  // seat 3 under seat 4.
  table().playerTurn = 4;
  controller().onPlayerShowRequestRequest();
  EXPECT_EQ(Message(), "Sideshow request from Dara \n to Emeka.");
  EXPECT_EQ(FindAll("CircularAnimation").size(), 2u);
  // A copy takes the winner's flag, so that winning the side show does not mark Dara as winner of
  // the game in the model.
  Player dara = At(3);
  dara.isWinner = true;
  controller().onPlayerShowRequestResponse({dara, At(4)});
  EXPECT_EQ(Message(), "You won side request");
  EXPECT_THAT(StatusAt(0), testing::StartsWith("Side show WON!"));
  EXPECT_THAT(StatusAt(1), testing::StartsWith("Side show LOST!"));
  Mark(4, &Player::packed);

  // Show is offered only to the last two at the table, packed or not.
  for (const int pos : {2, 4}) {
    table().slots.at(pos).reset();
    controller().removePlayer(pos, true);
  }
  EXPECT_EQ(PlayerProfile::CurrentChips(), 8950);
  Run(1);
  TurnTo(3, 600);
  EXPECT_FALSE(Shows("CircularAnimation"));
  Tap("m_ShowButton");
  EndTurn(600);

  At(1).cards = Cards("H2 D2 C9");
  At(3).isWinner = true;
  StartClock();
  controller().onEndGame(table());
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(WalletAt(3), "9,550");
  // The whole pot is credited at once, ahead of the animation: 8,950 - 600 for the last bet +
  // 2,700 = 11,050.
  EXPECT_EQ(WalletAt(0), "11,050");
  EXPECT_EQ(PlayerProfile::CurrentChips(), 11050);
  ExpectAt(0.5, [] { return !Shows("tablePot"); });
  ExpectAt(1.5, [] { return Shows("tablePot") && TextOf("tablePotValue") == "0"; });
  EXPECT_TRUE(Sees("YOU WIN!") && Sees("Pair") && Shows("winnerPot"));
  Until([] { return Local().lbl_PlayWinnerAmountAnim->IsShown(); }, 2);
  EXPECT_EQ(ChipsOnTable(), 0u);
  ExpectAt(6, [] { return Message() == "Waiting for the next round..."; });
  EXPECT_FALSE(Shows("tablePot") || Shows("winnerPot") || Sees("Pair") || CardsAt(0) > 0);

  EXPECT_THAT(server.Commands(NetworkHandling::TP_BET),
              ElementsAre(net::Object{{"bet", 300}}, net::Object{{"bet", 600}}));
  EXPECT_THAT(topics, ElementsAre("//TP_01_a_Tap", "//TP_04_f_Inc_Bet", "//TP_04_d_Bet",
                                  "//TP_04_e_See_Card", "//TP_04_d_Bet", "//TP_04_b_Side_Show",
                                  "//TP_04_a_Show", "//TP_05_a_End_Game"));
}

TEST_F(WholeGame, AsASpectator) {
  // Too few to cover a boot, which is no reason for the seats he watches to pack.
  const int stored = 100;
  PlayerProfile::CurrentChips(stored);
  Deal({0, 2, 4}, kWatching);
  EXPECT_EQ(ChipsOnTable(), 3u);
  EXPECT_EQ(Seat(0).playerNameLabel->text, "Asha");
  EXPECT_EQ(Seat(4).playerNameLabel->text, "Emeka");
  EXPECT_EQ(TextOf("tablePotValue"), "450");
  EXPECT_FALSE(Shows("seeActionBg"));

  TurnTo(0, 150);
  EXPECT_TRUE(Seat(0).timerActive());
  EXPECT_FALSE(Shows("m_BetButton"));
  EndTurn(150);
  EXPECT_EQ(TextOf("tablePotValue"), "600");
  Mark(4, &Player::seen);
  TurnTo(4, 300);
  EndTurn(300);

  table().playerTurn = 4;
  controller().onPlayerShowRequestRequest();
  EXPECT_EQ(Message(), "Sideshow request from Chen \n to Emeka.");
  controller().onPlayerShowRequestResponse({});
  EXPECT_EQ(Message(), "Side request rejected");
  TurnTo(2, 300);
  Mark(2, &Player::packed);
  EndTurn(0);

  At(0).cards = Cards("H5 H9 HJ");
  At(4).cards = Cards("D7 C7 S7");
  // Both are flagged, but the crown and the whole pot go to Emeka: 9,550 + 900 = 10,450. Asha
  // stays at 9,700, her 10,000 less the boot and one bet of 150.
  At(0).isWinner = At(4).isWinner = true;
  StartClock();
  controller().onEndGame(table());
  EXPECT_TRUE(Seat(4).crown->IsShown());
  EXPECT_EQ(WalletAt(4), "10,450");
  EXPECT_EQ(WalletAt(0), "9,700");
  // Five chips set off 0.06 s apart, from 1.7 s.
  ExpectAt(2.02, [] { return Sees("+ 900"); });
  EXPECT_TRUE(Sees("Color") && Seat(4).m_HandRankBG->IsShown() && !Sees("YOU WIN!"));
  ExpectAt(6, [] { return Message() == "Waiting for the next round..."; });

  EXPECT_EQ(PlayerProfile::CurrentChips(), stored);
  EXPECT_TRUE(server.Commands(NetworkHandling::TP_BET).empty());
  EXPECT_THAT(topics, ElementsAre("//TP_01_a_Tap", "//TP_05_a_End_Game"));
}

TEST_F(WholeGame, EndsWithItsReason) {
  // A limit of 0 means none, so the first pot ends without a reason. A pot equal to the limit
  // counts as reached and takes precedence over sitting alone; one chip less leaves "Alone in
  // table".
  const struct {
    int limit, pot;
    std::vector<int> seats;
    bool packs;
    const char* message;
  } cases[] = {{0, 50000, {0, 1}, false, ""},
               {50000, 50000, {0}, false, "POT REACHED"},
               {50000, 49999, {0}, false, "Alone in table"},
               {0, 300, {0, 1}, true, "Everyone has packed"}};
  for (const auto& each : cases) {
    Settings::iTablePotLimit(each.limit);
    Deal(each.seats, 0);
    TurnTo(0, 150);
    if (each.packs) {
      Tap("m_PackButton");
      Mark(0, &Player::packed);
      EXPECT_TRUE(Local().packed);
    }
    table().pot = each.pot;
    At(each.seats.back()).isWinner = true;
    controller().onEndGame(table());
    EXPECT_EQ(Message(), each.message);
    // Outlasts the six seconds after which a finished game is cleared, so the next case starts on
    // an empty table.
    Run(7);
  }
}

TEST_F(WholeGame, WithoutAWinnerOrWhileDealingNothingIsCollected) {
  Deal({0, 1}, 0);
  controller().onEndGame(table());
  Step();
  EXPECT_EQ(Message(), "Waiting for the next round...");
  EXPECT_EQ(ChipsOnTable() + CardsAt(0) + CardsAt(1), 0u);
  EXPECT_FALSE(Shows("tablePot") || Shows("winnerPot"));

  controller().startNewGame(table());
  Run(0.6);
  // There is a winner this time, so it is the unfinished deal alone that keeps the pot from being
  // collected. The run after it leaves time for any card still in flight to land.
  table().isDealing = At(1).isWinner = true;
  controller().onEndGame(table());
  Run(2);
  EXPECT_FALSE(Shows("tablePot") || Shows("winnerPot") || Shows("m_DealerCards"));
  EXPECT_EQ(CardsAt(1), 0);
  EXPECT_FALSE(Shows("FlyingCard"));
}

TEST_F(WholeGame, TheLastGamesClearingSparesTheNext) {
  Deal({0, 1}, 0);
  At(1).isWinner = true;
  controller().onEndGame(table());
  // The old game would clear the table 6 s after its end, which is 2 s into the new one. The later
  // checks fall after that moment and must still find six cards and two boots.
  Run(4);
  Deal({0, 1}, 0);
  Run(2);
  EXPECT_EQ(CardsAt(0) + CardsAt(1), 6);
  EXPECT_EQ(TextOf("tablePotValue"), "300");
}

}  // namespace
}  // namespace varnock::test
