/*
 * Follows the cards and status label of a seat through seeing, packing, resetting and revealing.
 * Tests call the seat's methods directly, let time run, and read the cards as text, where back is
 * a face-down card and a dash one that isn't shown.
 */
#include "core/profile/Settings.h"
#include "threecard/SeatRig.h"

namespace varnock::test {
namespace {

using SeatCardsTest = SeatRig;

TEST_F(SeatCardsTest, SeeingPeeksThenFansTheHandOutInOrder) {
  me->activateSeeButton();
  TapAt(me->seeActionBg->WorldPosition());
  EXPECT_EQ(Taps(), Texts{"See_Card"});
  // The tap only records the event; the hand counts as seen once seeCards delivers the cards.
  EXPECT_FALSE(me->seen);

  me->seeCards(Cards("HK H2 H7"));
  EXPECT_EQ(TextOf("lbl_HandRank"), "Color");
  EXPECT_EQ(Status(me), "CHAAL");
  EXPECT_FALSE(Shows("seeActionBg"));
  // Halfway the cards are still face down and the third has moved to -60. They then open in rising
  // order, K 2 7 becoming 2 7 13, with the third at 60.
  Run(0.55);
  EXPECT_EQ(Faces(me->CardsArray), "back back back");
  EXPECT_EQ(PlaceOf(me->CardsArray[2]).x, -60);
  Run(0.55);
  EXPECT_EQ(Faces(me->CardsArray), "2 7 13");
  EXPECT_EQ(PlaceOf(me->CardsArray[2]), Vec2(60, 0));
}

TEST_F(SeatCardsTest, SeeingOnTheOwnTurnDoublesABlindStake) {
  // Out of turn the bet stays 150. With the timer running, the same call turns 150 into 300.
  Core::Current status{.stake = 150, .bet = 150, .blind = 1};
  me->seeCards(Cards("HK H2 H7"), &status);
  EXPECT_EQ(status.bet, 150);
  me->startTimer();
  me->seeCards(Cards("HK H2 H7"), &status);
  EXPECT_EQ(status.bet, 300);
}

TEST_F(SeatCardsTest, APackedHandFliesOffAndComesBackOnlyIfItWasSeen) {
  me->pack();
  Run(0.5);
  EXPECT_EQ(Faces(me->CardsArray), "- - back");
  Run(1.5);
  EXPECT_EQ(Faces(me->CardsArray), "- - -");
  EXPECT_EQ(Status(me), "PACK");
  EXPECT_EQ(Taps(), Texts{"See_Card"});

  me->reset(false);
  DealTo(me);
  me->seeCards(Cards("S9 D4 C9"));
  Run(1.1);
  me->pack();
  Run(1.35);
  EXPECT_EQ(Faces(me->CardsArray), "- - -");
  EXPECT_FALSE(Shows("prf_Card"));
  // A seen hand is gone at 1.35 seconds and back at 1.8, sorted and fanned out.
  Run(0.45);
  EXPECT_EQ(Faces(me->CardsArray), "4 9 9");
  EXPECT_EQ(PlaceOf(me->CardsArray[0]), Vec2(-60, 0));
}

TEST_F(SeatCardsTest, AResetKeepsTheLastHandsAnimationsOffTheNext) {
  me->placeBet(150);
  me->seeCards(Cards("S9 D4 C9"));
  rival->pack();
  // Leaves the animations halfway. The 2 seconds after each reset give a leftover one time to turn
  // or remove the new cards.
  Run(0.35);
  for (const Ref<SeatView>& seat : {Ref<SeatView>(me), Ref<SeatView>(rival)}) {
    seat->reset(false);
    DealTo(seat);
    Run(2);
    EXPECT_EQ(Faces(seat->CardsArray), "back back back");
    EXPECT_FALSE(seat->seen || seat->packed);
  }
  EXPECT_EQ(PlaceOf(me->CardsArray[1]), Vec2());
  EXPECT_EQ(Status(me), "BLIND\n150");
  EXPECT_EQ(Status(rival), "pack\n0");
  EXPECT_EQ(Settings::ChipBaseDeapth, 50);
  EXPECT_FALSE(Shows("prf_Card"));
}

TEST_F(SeatCardsTest, ASpectatorsSeatLeavesTheStoredWalletAlone) {
  Constant::myPos = -1;
  me->sitDown(123);
  EXPECT_EQ(me->lbl_PlayerChips->text, "123");
  EXPECT_EQ(PlayerProfile::CurrentChips(), kWallet);
}

TEST_F(SeatCardsTest, AnOpponentsStatusFollowsHisPlay) {
  rival->placeBet(150);
  EXPECT_EQ(Status(rival), "blind\n150");
  rival->setState("1");
  // Once a player has seen his cards, a later blind state doesn't take that back.
  rival->setState("blind");
  EXPECT_EQ(Status(rival), "chaal\n150");
  EXPECT_TRUE(rival->m_SeenBg->IsShown());
  rival->showActionLabel("Side show", "LOST!");
  EXPECT_EQ(Status(rival), "Side show LOST!\n150");
  rival->setState("packed");
  EXPECT_EQ(Status(rival), "pack");
  EXPECT_FALSE(rival->m_SeenBg->IsShown());
  rival->placeBet(1200);
  EXPECT_EQ(Status(rival), "pack\n1,200");
  rival->setState("9");
  EXPECT_FALSE(rival->lbl_PlayerCardStatus->IsShown());
}

TEST_F(SeatCardsTest, OnlyAWholeHandIsRevealed) {
  rival->ShowAllReadyPlayPlayer("1", {}, 150);
  // Two cards are no hand, so both seats must ignore them and keep their backs.
  rival->showCards(Cards("HA SA"));
  me->seeCards(Cards("HA SA"));
  Run(1.2);
  EXPECT_EQ(Faces(rival->CardsArray), "back back back");
  EXPECT_EQ(Faces(me->CardsArray), "back back back");
  EXPECT_FALSE(Shows("lbl_HandRank") || Shows("CardSeeBG"));
  EXPECT_EQ(ChipsOnTable(), 1);

  rival->showCards(Cards("D5 D3 D4"));
  EXPECT_EQ(TextOf("lbl_HandRank"), "Pure Sequence");
  Run(1.2);
  EXPECT_EQ(Faces(rival->CardsArray), "- - -");
  EXPECT_EQ(Faces(rival->SeeCardsArray), "3 4 5");
  EXPECT_EQ(PlaceOf(rival->SeeCardsArray[2]), Vec2(40, 0));
}

}  // namespace
}  // namespace varnock::test
