/*
 * Lays out and animates the local player's hand: each card is dealt to its place in the full fan,
 * then the hand is sorted and turned face up, and it is spread anew when a card is played. Every
 * placement goes through MoveToPlace, which switches the card's collider off; SetPlayable and
 * CardTouch are what switch it on again.
 */
#include <fmt/core.h>
#include <algorithm>

#include "engine/widgets/Button.h"
#include "rules/TrickRules.h"
#include "trickgame/VN_InGameManager.h"
#include "trickgame/seat/CardMoves.h"
#include "trickgame/seat/Fan.h"
#include "trickgame/seat/VN_CardDeckManager.h"

namespace varnock {
namespace {

float TableWidth() { return VN_InGameManager::Instance->m_UI_Widget->Width(); }

void MoveToPlace(Ref<CardScript> card, const FanPlace& place, Seconds move, Seconds turn) {
  Tween::Position(card, place.position, move);
  Tween::Rotation(card, place.angle, turn);
  card->UpdateDepth(place.depth);
  card->SetPos(place.position);
  card->Get<BoxCollider>()->Enabled(false);
}

}  // namespace

void VN_CardDeckManager::ArrengeCardForMe(Ref<CardScript> _card) {
  const Ref<GameObject> object = _card;
  object->name = fmt::format("{} : {}", _card->Card.type, _card->Card.value);
  object->SetParent(m_CardDeck);
  object->WorldPosition(VN_InGameManager::Instance->m_OnTableDealerPos->WorldPosition());
  // The card must already be in listCards, as its place is taken from the list's size: the third
  // card gets index 2.
  MoveToPlace(_card, PlaceInDeal(static_cast<int>(listCards.size()) - 1, TableWidth()), 0.5, 0);

  _card->_Camera = _Camera;
  _card->_CallBack = Bind(this, &VN_CardDeckManager::CardOntap);
  OnClick(object, _card->_CallBack);
}

Routine VN_CardDeckManager::ReArrengeCard(Seconds delay, Seconds iPosTimer, Seconds iRotTimer,
                                          bool isSetCardWithPos) {
  co_await Wait(delay);
  // Counted after the wait, so a card played meanwhile leaves no gap.
  const int count = static_cast<int>(listCards.size());
  for (int i = 0; i < count; ++i) {
    MoveToPlace(listCards[i], PlaceInFan(i, count, TableWidth()), iPosTimer, iRotTimer);
    if (isSetCardWithPos) listCards[i]->SetCard();
  }
}

Routine VN_CardDeckManager::FlipTheCrads() {
  listCards = rules::Pick(listCards, rules::FanOrder(Records()));
  StartRoutine(ReArrengeCard(0, 0, 0, false));
  co_await Wait(1);

  PlaySound(&GameManager::MultipleCardFlippingSound);
  // A copy, so that a change to listCards during the waits cannot upset the loop.
  const Cards rightToLeft(listCards.rbegin(), listCards.rend());
  for (const Ref<CardScript>& next : rightToLeft) {
    StartRoutine(TurnFaceUp(next, 0.1));
    co_await Wait(0.065);
  }
}

void VN_CardDeckManager::SetPlayable(const Cards& playable, bool dimsOthers) {
  for (const Ref<CardScript>& held : listCards) {
    const bool isPlayable = std::ranges::count(playable, held) > 0;
    held->Get<BoxCollider>()->Enabled(isPlayable);
    // Every card goes down before the playable ones rise, so none stays raised from an earlier
    // turn.
    held->MoveDownAll();
    if (isPlayable) held->MoveUp();
    if (isPlayable || !dimsOthers) {
      held->SetEnableColor();
    } else {
      held->SetDisableColor();
    }
  }
}

void VN_CardDeckManager::CardTouch(bool isEnabled) {
  for (const Ref<CardScript>& held : listCards) {
    if (!held) continue;
    held->Get<BoxCollider>()->Enabled(isEnabled);
    // The collider is already off, so a drag that ends here is refused by CardOntap.
    if (!isEnabled) held->ForceToFinishDrag();
  }
}

}  // namespace varnock
