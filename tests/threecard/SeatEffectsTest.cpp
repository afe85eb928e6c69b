/*
 * Checks the short-lived effects around a seat: the rising prize, the winner's ring, emojis,
 * gifts, tips and chat, plus the gift panel and the timer's glow. The usual pattern is to start an
 * effect, look at it partway, and confirm after its end that positions and child objects are as
 * before.
 */
#include "threecard/SeatRig.h"
#include "threecard/seats/TimerGlowScript.h"

namespace varnock::test {
namespace {

using SeatEffectsTest = SeatRig;

TEST_F(SeatEffectsTest, ThePrizeRisesAndReturnsToItsPlace) {
  const Ref<Label> prize = rival->lbl_PlayWinnerAmountAnim;
  const Vec2 home = PlaceOf(prize);
  rival->PlayWinnerAmountAnim(2500);
  Run(0.7);
  EXPECT_TRUE(Sees("+ 2,500"));
  EXPECT_EQ(PlaceOf(prize), home + Vec2(0, 90));
  // Starting again while the label is 90 up must not make that its new home.
  rival->PlayWinnerAmountAnim(100);
  Run(1.1);
  EXPECT_FALSE(prize->IsShown());
  EXPECT_EQ(PlaceOf(prize), home);
}

TEST_F(SeatEffectsTest, AWinnersRingStopsLaterAndOnlyAnOpponentIsCrowned) {
  me->playCircularAnimation();
  rival->playCircularAnimation();
  me->showWinner();
  rival->showWinner();
  EXPECT_TRUE(rival->crown->IsShown() && !me->crown->IsShown());
  // One ring is gone by 3.1 seconds; the opponent's goes on and has ended by 8.1.
  Run(3.1);
  EXPECT_TRUE(rival->CircularAnimation->IsShown() && !me->CircularAnimation->IsShown());
  Run(5);
  EXPECT_FALSE(Shows("CircularAnimation"));
}

TEST_F(SeatEffectsTest, WhatPlayersSendShowsAndLeavesNothingBehind) {
  const size_t onDealer = dealer().sprCasinoGirl->gameObject()->Children().size();
  rival->EmojiAnimation(999);
  controller().StartRoutine(me->ShowGiftAnimation(rival, 999));
  Step(2);
  EXPECT_FALSE(Shows("prf_Emoji") || Shows("prf_Gift"));

  rival->EmojiAnimation(1);
  rival->TipChipAnimation("Bilal");
  rival->showChatMessage("Nice hand");
  controller().StartRoutine(rival->ShowGiftAnimation(me, 1));
  Run(0.6);
  EXPECT_EQ(Find("prf_Emoji")->Parent(), rival->PlayerIcon->gameObject());
  // A gift ends up with its receiver, while the emoji stays with its sender.
  EXPECT_EQ(Find("prf_Gift")->Parent(), me->PlayerIcon->gameObject());
  EXPECT_TRUE(Sees("Nice hand") && Sees("200"));
  Until("Thank you for the tip!,Bilal", 1);
  Run(3);
  EXPECT_FALSE(Shows("prf_Emoji") || Shows("prf_Gift") || Sees("Nice hand"));
  EXPECT_EQ(dealer().sprCasinoGirl->gameObject()->Children().size(), onDealer);
}

TEST_F(SeatEffectsTest, TheGiftPanelNamesTheReceiverAndAnswersOnce) {
  const Ref<GiftScreenScript> panel = rival->giftScreenScript;
  Tap("player1/giftIcon");
  Run(0.3);
  EXPECT_EQ(TextOf("lbl_PlayerName"), "Bilal");
  Back();
  EXPECT_FALSE(panel->IsShown());

  std::vector<int> chosen;
  panel->ShowPlayerGift(0, [&](int index) { chosen.push_back(index); });
  // The callback is used up by the first choice: GIFT_009 gives 9, and GIFT_001 just closes the
  // panel.
  for (const char* gift : {"GIFT_009", "GIFT_001"}) {
    panel->SetActive(true);
    Run(0.3);
    Tap(gift);
    EXPECT_FALSE(panel->IsShown());
  }
  EXPECT_EQ(chosen, std::vector{9});
  EXPECT_EQ(panel->lbl_PlayerName->text, "Bilal");
  EXPECT_EQ(panel->listItems.size(), 9);
}

TEST_F(SeatEffectsTest, ASpectatorCannotSendGifts) {
  Constant::myPos = -1;
  Tap("player1/giftIcon");
  Until("Spectators cannot send messages.", 1);
  EXPECT_FALSE(rival->giftScreenScript->IsShown());
}

TEST_F(SeatEffectsTest, TheTimerGlowTravelsItsPathOnce) {
  const Ref<NamedPath> path = GameObject::Create("Path")->Add<NamedPath>();
  path->name = "SparcalPath";
  path->points = {{0, 0}, {100, 0}};
  const Ref<GameObject> glow = GameObject::Create("Glow");
  glow->Add<TimerGlowScript>();
  Run(10);
  // Half of the path after 10 seconds means about 20 for the whole; at 22 the glow rests at the
  // end instead of starting over.
  EXPECT_NEAR(glow->position.x, 50, 1);
  Run(12);
  EXPECT_EQ(glow->position, Vec2(100, 0));
}

}  // namespace
}  // namespace varnock::test
