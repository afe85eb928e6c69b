#pragma once

#include "core/widgets/CardScript.h"

namespace varnock {

// One of the local player's six places. It takes a dragged card for as long as it is open.
class ClashSlot : public Component {
 public:
  int index = 0;
  Ref<BoxCollider> trigger;
  // At scale 0 while the slot is empty.
  Ref<CardScript> card;

  bool IsOpen() const { return trigger->Enabled(); }
  void Open();
  void Fill(const Card& face);
  void ShowGhost(const Card& face);
  // Leaves an open slot empty, and the card of a filled one solid and at rest.
  void Settle();
};

}  // namespace varnock
