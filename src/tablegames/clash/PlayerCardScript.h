#pragma once

#include "tablegames/clash/ClashPlayerScript.h"
#include "tablegames/clash/ClashSlot.h"

namespace varnock {

// A card of the local player's hand, which is played by dragging it onto a slot. Its home is its
// parent's origin.
class PlayerCardScript : public Component {
 public:
  Ref<ClashPlayerScript> clashPlayerScript;
  Ref<Camera> _Camera;
  Card card;

  // Lets go of the card, wherever it is, and puts it home.
  void ReSetCard();

 private:
  void Update() override;
  void OnTriggerStay(Ref<BoxCollider> other) override;
  void OnTriggerExit(Ref<BoxCollider> other) override;

  void PickUp();
  void ActionOnMouseButtonUp();
  void playTurn(int index) const;

  bool isMouseDrag = false;
  // From the pointer to the card.
  Vec2 offset;
  // The slot under the card.
  Ref<ClashSlot> goParent;
};

}  // namespace varnock
