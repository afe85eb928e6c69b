#pragma once

#include "engine/Collider.h"
#include "engine/widgets/Widget.h"
#include "rules/Card.h"

namespace varnock {

// A card on the screen: its face or its back, and the drag that plays it.
class CardScript : public Component {
 public:
  // Kept while the back is shown.
  varnock::Card Card;
  // The base is on the card's own object.
  Ref<Sprite> spr_Base;
  Ref<Sprite> spr_Value;
  Ref<Sprite> spr_Type;
  bool isRed = false;
  // Where MoveDownAll takes the card.
  Vec2 v3Pos;
  // The card has been played, and ignores the release of a drag.
  bool isMoving = false;
  // Hears that the card was dragged high enough to be played.
  std::function<void(Ref<GameObject>)> _CallBack;
  // The card can be dragged only while this is set.
  Ref<Camera> _Camera;

  void SetCard(const varnock::Card& card);
  void SetCard();
  void SetCardWithPos(Vec2 Pos);

  // These show the back.
  void SetEmpty();
  void SetEmpty(const varnock::Card& card);
  void SetEmptyWithPos(Vec2 Pos);

  void SetPos(Vec2 Pos) { v3Pos = Pos; }
  void UpdateDepth(int depth);

  void SetEnableColor() { Shade(1); }
  void SetDisableColor() { Shade(0.5); }

  void MoveUp();
  void MoveDownAll();

  bool IsDragged() const { return isMouseDrag; }
  // Puts a dragged card back without playing it.
  void ForceToFinishDrag();
  // What the pointer is on, if that bears this card's name.
  Ref<GameObject> ReturnClickedObject() const;

 private:
  void Update() override;
  void Shade(float light);
  void BeginDrag();
  void FollowPointer();
  void Release();

  Ref<GameObject> target;
  bool isMouseDrag = false;
  // As they were when the drag began.
  Vec2 offset;
  Vec2 dragPos;
  int iDepth = 0;
};

}  // namespace varnock
