/*
 * Switches a slot between open and filled through its trigger alone. Settle redraws the card from
 * that state, so the trigger has to be set before it runs.
 */
#include "tablegames/clash/ClashSlot.h"

#include "engine/Tween.h"
#include "foundation/util/SpriteSize.h"

namespace varnock {
namespace {

constexpr int kGhostHeight = 130;
constexpr float kGhostAlpha = 0.5;

}  // namespace

void ClashSlot::Open() {
  trigger->Enabled(true);
  Settle();
}

void ClashSlot::Fill(const Card& face) {
  trigger->Enabled(false);
  card->SetCard(face);
  Settle();
}

void ClashSlot::ShowGhost(const Card& face) {
  // Undoes the scale of 0 that Settle gives an open slot.
  Tween::Scale(card, 1, 0);
  card->SetCard(face);
  Util::SetObjectBySize(kGhostHeight, card);
  Tween::Color(card, kWhite.WithAlpha(kGhostAlpha), 0);
}

void ClashSlot::Settle() {
  Tween::Scale(card, IsOpen() ? 0 : 1, 0);
  Tween::Color(card, kWhite, 0);
}

}  // namespace varnock
