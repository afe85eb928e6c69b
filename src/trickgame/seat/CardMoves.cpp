/*
 * Moves cards by tweens: handing one to a new parent, turning it over and marking a trick's
 * winner.
 */
#include "trickgame/seat/CardMoves.h"

namespace varnock {

void FlyTo(Ref<CardScript> card, Ref<GameObject> target, Seconds length) {
  card->gameObject()->SetParentInPlace(target);
  Tween::Scale(card, 1, 0);
  Tween::Rotation(card, 0, 0);
  Tween::Position(card, {}, length);
}

Routine TurnFaceUp(Ref<CardScript> card, Seconds half, AudioClip GameManager::*sound) {
  co_await NextFrame();
  // The card can be destroyed during a wait, so it is tested after each one that comes before a
  // use.
  if (!card) co_return;
  Tween::Scale(card, {0, 1}, half);
  if (sound) PlaySound(sound);
  co_await Wait(half);
  if (!card) co_return;
  card->SetCard();
  Tween::Scale(card, 1, half);
}

void Judge(Ref<CardScript> card, bool wins, Ease ease) {
  Tween::Scale(card, wins ? 1.1f : 0.9f, 0.3, ease);
  if (wins) {
    card->SetEnableColor();
  } else {
    card->SetDisableColor();
  }
}

}  // namespace varnock
