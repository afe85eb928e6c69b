/*
 * Follows the pointer while a card is dragged, and plays the card when it is let go over a slot.
 * The trigger callbacks keep goParent at the slot underneath, and the release reads it to choose
 * between playing and going home. The hand shares one depth counter, which PickUp raises and
 * ReSetCard puts back.
 */
#include "tablegames/clash/PlayerCardScript.h"

#include "core/connection/Connector.h"
#include "core/profile/Settings.h"
#include "engine/Input.h"
#include "foundation/broker/Messages.h"
#include "tablegames/clash/ClashConstant.h"
#include "threecard/shared/TableTopic.h"

namespace varnock {
namespace {

constexpr int kRestingDepth = 20;
constexpr float kDraggedScale = 1.1;

}  // namespace

void PlayerCardScript::Update() {
  if (Input::PointerWentDown() && _Camera->Raycast(Input::Pointer()) == gameObject()) PickUp();
  if (Input::PointerWentUp()) {
    if (std::exchange(isMouseDrag, false)) Tween::Scale(this, 1, 0);
    // Runs on any release, even if this card was not being dragged; a card over no slot is merely
    // put home again.
    ActionOnMouseButtonUp();
  }
  if (!isMouseDrag) return;
  gameObject()->WorldPosition(Input::Pointer() + offset);
  Tween::Scale(this, kDraggedScale, 0);
}

void PlayerCardScript::PickUp() {
  // A card takes two depths. With one step, its neighbours' faces would show through it.
  const int picked = ++Settings::iClashPlayerCardDepth - kRestingDepth;
  Get<CardScript>()->UpdateDepth(kRestingDepth + 2 * picked);
  isMouseDrag = true;
  offset = gameObject()->WorldPosition() - Input::Pointer();
}

void PlayerCardScript::OnTriggerStay(Ref<BoxCollider> other) {
  const Ref<ClashSlot> slot = other->Get<ClashSlot>();
  if (!slot) return;
  // Clears the ghost of the slot just left when the card passes straight from one to another.
  if (goParent && goParent != slot) goParent->Settle();
  goParent = slot;
  slot->ShowGhost(card);
}

void PlayerCardScript::OnTriggerExit(Ref<BoxCollider>) {
  const Ref<ClashSlot> slot = std::exchange(goParent, {});
  if (slot && slot->IsOpen()) slot->Settle();
}

void PlayerCardScript::ActionOnMouseButtonUp() {
  if (!goParent || !clashPlayerScript->HasTimeToPlay()) {
    Tween::Position(this, {}, 0);
    if (goParent) goParent->Settle();
    return;
  }
  // Filled without waiting for the server. If the placement is never confirmed, ClashWarScreen
  // opens the slot again after the turn.
  goParent->Fill(card);
  playTurn(goParent->index);
  SetActive(false);
  PublishTableTopic(Orlo::Messages::Clash_04_a_Card_Place, Constant::HOME_CLASH);
}

void PlayerCardScript::playTurn(int index) const {
  Connector::Instance->SendCommand(ClashConstant::IN_GAME_COMMANDS::PLAY_TURN, {{"index", index}},
                                   {{"card", rules::CardText(card)}});
}

void PlayerCardScript::ReSetCard() {
  goParent = {};
  isMouseDrag = false;
  Tween::Position(this, {}, 0);
  Settings::iClashPlayerCardDepth = kRestingDepth;
  Get<CardScript>()->UpdateDepth(kRestingDepth);
}

}  // namespace varnock
