/*
 * Deals, turns and shows off the cards of both hands. FoldAway empties a hand and narrows it to
 * nothing, Unfold widens it again, and SeeCardAnim turns one card over at the middle of a half
 * turn. The third card takes a longer path: See3rdCardAnim carries it to the side's figure, turns
 * it there at close-up size, and returns it to its deck. The steps are timed by waits, not by the
 * tweens' ends, so the constants below must stay in step.
 */
#include "engine/Tween.h"
#include "tablegames/war/board/WarBaseScript.h"

namespace varnock {
namespace {

constexpr int kDealtCards = 2;
constexpr Seconds kDealStagger = 0.1;
constexpr Seconds kHalfTurnTime = 0.2;

constexpr float kCloseUpShareOfSide = 0.8;
constexpr int kCloseUpDepth = 1000;
constexpr Seconds kTravelTime = 0.5, kGrowTime = 0.4;
constexpr Seconds kSuspenseTime = 0.8, kShowOffTime = 0.5;

void FoldAway(const WarBaseScript::Hand& hand) {
  for (const Ref<CardScript>& card : hand) {
    card->SetEmpty();
    // Zero width with full height leaves the card edge-on, ready for Unfold to widen it.
    Tween::Scale(card, {0, 1}, 0);
  }
}

void Unfold(const WarBaseScript::Hand& hand, Seconds time) {
  for (const Ref<CardScript>& card : hand) Tween::Scale(card, 1, time);
}

void Carry(Ref<CardScript> card, Ref<GameObject> parent, const Pose& to, int depth) {
  // The card keeps its place on screen while its parent changes, so the tweens start from where it
  // is seen.
  card->gameObject()->SetParentInPlace(parent);
  Tween::Position(card, to.position, kTravelTime, Ease::Out);
  Tween::Scale(card, to.scale, kGrowTime, Ease::Out);
  card->UpdateDepth(depth);
}

}  // namespace

void WarBaseScript::redCardInit() { FoldAway(redCrads); }
void WarBaseScript::blackCardInit() { FoldAway(blackCrads); }
void WarBaseScript::redCardFlip(Seconds delay) { Unfold(redCrads, delay); }
void WarBaseScript::blackCardFlip(Seconds delay) { Unfold(blackCrads, delay); }

void WarBaseScript::ShowTwoCards(const Hand& hand, const std::vector<Card>& cards) {
  for (int i = 0; i < kDealtCards; ++i) {
    // The first card starts at once and the second 0.1 seconds later, so their turns overlap.
    StartRoutine(SeeCardAnim(kDealStagger * i, hand[i], cards.at(i)));
  }
}

void WarBaseScript::ShowThirdCard(const Hand& hand, const std::vector<Card>& cards,
                                  Ref<GameObject> figure) {
  // Read first, so a list of fewer than three cards throws before the hand is touched, and the
  // unchecked cards[i] below stay in range.
  const Card& third = cards.at(kDealtCards);
  // The hand is widened at once and the first two cards are set outright, so this works even if
  // the two-card show never ran.
  Unfold(hand, 0);
  for (int i = 0; i < kDealtCards; ++i) hand[i]->SetCard(cards[i]);
  StartRoutine(See3rdCardAnim(figure, hand.back(), third));
}

// Narrows the card to an edge, swaps the picture, and starts widening it again to `size`.
Routine WarBaseScript::SeeCardAnim(Seconds fDaley, Ref<CardScript> go, Card card, float size) {
  co_await Wait(fDaley);
  Tween::Scale(go, {0, size}, kHalfTurnTime);
  co_await Wait(kHalfTurnTime);
  go->SetCard(card);
  Tween::Scale(go, size, kHalfTurnTime);
}

Routine WarBaseScript::See3rdCardAnim(Ref<GameObject> trTo, Ref<CardScript> goCard, Card card) {
  // Parent, pose and depth are noted before Carry changes them, as they are the way back.
  const Ref<GameObject> parent = goCard->gameObject()->Parent();
  const Pose home = goCard->gameObject()->LocalPose();
  const int depth = goCard->spr_Base->depth;
  co_await NextFrame();

  // Makes the card 0.8 of a side's width: with a side of 416 and a card 100 wide, the scale is
  // 3.328. The red side's width serves for both.
  const float size = kCloseUpShareOfSide * m_RedBg->Width() / goCard->spr_Base->Width();
  Carry(goCard, trTo, {{}, {size, size}}, kCloseUpDepth);
  // The 0.8 seconds run from the start of the carry, which takes 0.5, so the card lies still for
  // 0.3 before it turns.
  Routine turnOver = SeeCardAnim(kSuspenseTime, goCard, card, size);
  co_await turnOver;
  // SeeCardAnim ends as the card starts to widen, so 0.2 of these 0.5 seconds go to that and 0.3
  // show the full face.
  co_await Wait(kShowOffTime);
  Carry(goCard, parent, home, depth);
}

}  // namespace varnock
