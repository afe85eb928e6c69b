/*
 * Shows a card's face or back and lets the player drag it. A drag runs through Update: a press on
 * the card records where it was, the card then follows the pointer, and the release either reports
 * it to _CallBack or puts it back. `target` is set from the press until the release has been
 * handled, while `isMouseDrag` tells whether the card still follows the pointer.
 */
#include "core/widgets/CardScript.h"

#include <cmath>

#include "engine/Input.h"
#include "engine/Tween.h"

namespace varnock {
namespace {

constexpr float kLift = 20;
constexpr Seconds kLiftTime = 0.5;

constexpr int kDraggedDepth = 200;
constexpr float kDraggedScale = 1.2;
// A drag ends when it leaves this band. Leaving it at the top plays the card.
constexpr float kPlayHeight = 90, kMostDown = 50, kMostSideways = 110;

// Court cards and the ace have a picture of their own for each suit, such as "Q-S" for a queen of
// type "S". Other values use the plain suit name.
std::string SuitSprite(const Card& card) {
  switch (card.value) {
    case rules::kAce: return "A-" + card.type;
    case rules::kKing: return "K-" + card.type;
    case rules::kQueen: return "Q-" + card.type;
    case rules::kJack: return "J-" + card.type;
    default: return card.type;
  }
}

}  // namespace

void CardScript::SetCard(const varnock::Card& card) {
  Card = card;
  SetCard();
}

void CardScript::SetCard() {
  for (const Ref<Sprite>& sprite : {spr_Base, spr_Value, spr_Type}) sprite->SetActive(true);
  // Setting the base to its present depth looks idle, but it puts the value and the suit one step
  // above it.
  UpdateDepth(spr_Base->depth);
  isRed = rules::IsRed(Card);
  spr_Base->spriteName = "CARD_BASE";
  spr_Value->spriteName = std::to_string(Card.value);
  spr_Value->color = isRed ? kRed : kBlack;
  spr_Type->spriteName = SuitSprite(Card);
}

void CardScript::SetCardWithPos(Vec2 Pos) {
  SetPos(Pos);
  SetCard();
}

void CardScript::SetEmpty() {
  spr_Base->spriteName = "_0053_BACK";
  spr_Value->SetActive(false);
  spr_Type->SetActive(false);
}

void CardScript::SetEmpty(const varnock::Card& card) {
  Card = card;
  SetEmpty();
}

void CardScript::SetEmptyWithPos(Vec2 Pos) {
  SetPos(Pos);
  SetEmpty();
}

void CardScript::UpdateDepth(int depth) {
  spr_Base->depth = depth;
  spr_Value->depth = spr_Type->depth = depth + 1;
}

void CardScript::Shade(float light) {
  Tween::Color(spr_Base, {light, light, light, 1}, 0);
  Tween::Color(spr_Type, {light, light, light, 1}, 0);
  // Only a red value is tinted here; a black one keeps its colour. This relies on `isRed`, which
  // SetCard works out.
  if (isRed) Tween::Color(spr_Value, {light, 0, 0, 1}, 0);
}

void CardScript::MoveUp() {
  // The lift counts from the present position, so a second call after the first has finished
  // raises the card by another 20. MoveDownAll goes to the fixed v3Pos instead.
  const Vec2 lifted = spr_Base->gameObject()->position + Vec2(0, kLift);
  Tween::Position(spr_Base, lifted, kLiftTime, Ease::InOut);
}

void CardScript::MoveDownAll() { Tween::Position(spr_Base, v3Pos, kLiftTime, Ease::InOut); }

void CardScript::ForceToFinishDrag() {
  if (!isMouseDrag || !target) return;
  Tween::Scale(target, 1, 0);
  target->position = dragPos;
  // Clearing the target keeps Update from calling Release, so _CallBack does not hear of this
  // drag.
  target = {};
  UpdateDepth(iDepth);
  isMouseDrag = false;
}

Ref<GameObject> CardScript::ReturnClickedObject() const {
  const Ref<GameObject> hit = _Camera->Raycast(Input::Pointer());
  // The match is by name, so cards that can be dragged at the same time need different names.
  return hit && hit->name == gameObject()->name ? hit : Ref<GameObject>();
}

void CardScript::Update() {
  if (!_Camera) return;
  if (Input::PointerWentDown() && !isMouseDrag) BeginDrag();
  // When the button goes up, the target is still set, so Release follows in the same frame. When
  // FollowPointer ends the drag, it follows in the next.
  if (Input::PointerWentUp()) isMouseDrag = false;
  if (!target) return;

  if (isMouseDrag) {
    FollowPointer();
  } else if (!isMoving) {
    Release();
  }
}

void CardScript::BeginDrag() {
  target = ReturnClickedObject();
  if (!target) return;
  // A card that is still rising would otherwise be pulled out of the player's hand.
  if (const auto lift = Get<TweenPosition>(); lift && lift->Enabled()) {
    Tween::Position(target, lift->to, 0);
  }
  iDepth = spr_Base->depth;
  // Read after a lift has been cut short, so a card that is dropped back returns to its raised
  // place.
  dragPos = gameObject()->position;
  // Keeps the point where the card was gripped under the pointer, instead of its centre jumping
  // there.
  offset = target->WorldPosition() - Input::Pointer();
  UpdateDepth(iDepth + kDraggedDepth);
  isMouseDrag = true;
}

void CardScript::FollowPointer() {
  target->WorldPosition(Input::Pointer() + offset);
  Tween::Scale(target, kDraggedScale, 0);
  const Vec2 moved = gameObject()->position - dragPos;
  if (std::abs(moved.x) > kMostSideways || moved.y > kPlayHeight || moved.y < -kMostDown) {
    isMouseDrag = false;
  }
}

void CardScript::Release() {
  // Let go first, so that a callback that fails is not run again in every frame.
  const Ref<GameObject> dropped = std::exchange(target, {});
  Tween::Scale(dropped, 1, 0);
  // Only the height decides. A move of (0, 95) plays the card, (120, 20) leaves the band sideways
  // and returns it, and (120, 95) plays it. A played card is not put back: the callback receives
  // it where it was let go.
  if (gameObject()->position.y - dragPos.y <= kPlayHeight) {
    dropped->position = dragPos;
  } else if (_CallBack) {
    _CallBack(gameObject());
  }
  UpdateDepth(iDepth);
}

}  // namespace varnock
