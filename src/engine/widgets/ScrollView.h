#pragma once

#include "engine/widgets/Widget.h"

namespace varnock {

// Scrolls `content` up and down within its own object's clipping panel, by drag or wheel.
class ScrollView : public Component {
 public:
  // Its origin lies at the top middle of the view when nothing is scrolled.
  Ref<GameObject> content;
  // The bar's thumb, which is sized and moved along the view's height.
  Ref<Widget> thumb;

  // How far the content has moved up, from 0 to MaxOffset.
  float Offset() const { return offset_; }
  void Offset(float offset);
  float MaxOffset() const;
  bool IsDragging() const { return dragging_; }

  // For the engine.
  void Drag(float up);
  void EndDrag() { dragging_ = false; }
  void Wheel(float up);

 private:
  void LateUpdate() override;
  void OnDisable() override;
  float ViewHeight() const;
  void PlaceThumb();

  float offset_ = 0;
  float speed_ = 0;  // units a second
  float draggedThisFrame_ = 0;
  bool dragging_ = false;
};

}  // namespace varnock
