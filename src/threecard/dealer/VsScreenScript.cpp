/*
 * Plays a versus scene between two avatars taken from their seats. Enabling the object starts
 * PlayInAnimation, which resets the pose, brings the panels in and has UpdatePlayer start one
 * PlayerAnimation for each side. Those routines keep their own time beside the panels and put the
 * avatars back under their seats before the object hides itself.
 */
#include "threecard/dealer/VsScreenScript.h"

#include "engine/Tween.h"
#include "threecard/seats/SeatView.h"
#include "threecard/table/NetworkHandling.h"

namespace varnock {
namespace {

// The avatars leave after 0.5 + 2 = 2.5 seconds, just when the panels do, so a change to one pair
// of times has to be matched in the other.
constexpr Seconds kPanelsStay = 2.5, kAfterPanels = 3.5;
constexpr Seconds kBeforeAvatars = 0.5, kAvatarsStay = 2;
constexpr Vec2 kOnSide{0, 7};

void SetLayer(Ref<GameObject> object, const std::string& layer) {
  object->layer = layer;
  for (const Ref<GameObject>& child : object->Children()) SetLayer(child, layer);
}

void Reparent(Ref<GameObject> object, Ref<GameObject> parent, Vec2 world) {
  object->SetParent(parent);
  object->scale = {1, 1};
  object->WorldPosition(world);
}

}  // namespace

void VsScreenScript::OnEnable() {
  m_OverLay->SetActive(true);
  StartRoutine(PlayInAnimation());
}

Routine VsScreenScript::PlayInAnimation() {
  co_await NextFrame();
  Reset();
  co_await NextFrame();
  InAnimation();
  UpdatePlayer();
  co_await Wait(kPanelsStay);
  OutAnimation();
  co_await Wait(kAfterPanels);
  SetActive(false);
}

void VsScreenScript::UpdatePlayer() {
  FadeSides(0, 0);
  const Table& table = NetworkHandling::Instance->table;
  // When only the player on turn is still in play, the search for the next one comes round to the
  // same seat, and blue equals red.
  const int red = table.playerTurn, blue = table.getNextPlayerPosition();
  Borrow(red, VsRedParent);
  // An avatar borrowed twice would never find its way back.
  if (blue != red) Borrow(blue, VsBlueParent);
}

void VsScreenScript::Borrow(int serverSeat, Ref<GameObject> side) {
  // This test has to come first, because DisplaySeat throws for a seat outside the table, and
  // playerTurn is negative when it is nobody's.
  if (!IsTableSeat(serverSeat)) return;
  const Ref<SeatView> seat = NetworkHandling::Instance->SeatAt(DisplaySeat(serverSeat));
  if (seat && seat->PlayerIcon->IsShown()) StartRoutine(PlayerAnimation(seat->PlayerIcon, side));
}

Routine VsScreenScript::PlayerAnimation(Ref<GameObject> PlayerObj, Ref<GameObject> parent) {
  co_await Wait(kBeforeAvatars);
  FadeSides(1, fTime);
  PlaySound(VsSoundEffect);

  // Parent and place are read before Reparent, which changes both.
  const Ref<GameObject> seat = PlayerObj->Parent();
  // So that what covers the avatar at its seat, like the dealer's mark, covers it again.
  const int place = PlayerObj->SiblingIndex();
  SetLayer(PlayerObj, kLayer);
  Reparent(PlayerObj, parent, PlayerObj->WorldPosition());
  Tween::Position(PlayerObj, kOnSide, fTime);
  co_await Wait(kAvatarsStay);

  m_OverLay->SetActive(false);
  Reparent(PlayerObj, seat, parent->WorldPosition());
  PlayerObj->SetSiblingIndex(place);
  Tween::Position(PlayerObj, {}, fTime);
  SetLayer(PlayerObj, {});
}

void VsScreenScript::FadeSides(float alpha, Seconds length) {
  Tween::Alpha(VsBlueParentBg, alpha, length);
  Tween::Alpha(VsRedParentBg, alpha, length);
}

}  // namespace varnock
