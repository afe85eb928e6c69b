#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/widgets/Layout.h"

namespace varnock {
namespace {

constexpr float kBottomMargin = 8;
constexpr float kShortestThumb = 48;
constexpr float kFriction = 6;       // per second
constexpr float kRestingSpeed = 10;  // units a second

}  // namespace

float ScrollView::ViewHeight() const { return Get<Panel>()->clipSize.value().y; }

float ScrollView::MaxOffset() const {
  const float overflow = -ContentBounds(content).value_or(Rect{}).min.y - ViewHeight();
  return overflow > 0 ? overflow + kBottomMargin : 0;
}

void ScrollView::Offset(float offset) {
  offset_ = std::clamp(offset, 0.f, MaxOffset());
  content->position.y = ViewHeight() / 2 + offset_;
}

void ScrollView::Drag(float up) {
  dragging_ = true;
  draggedThisFrame_ += up;
}

void ScrollView::Wheel(float up) {
  speed_ = 0;
  Offset(offset_ + up);
}

void ScrollView::LateUpdate() {
  const auto delta = static_cast<float>(Time::Delta());
  float move = std::exchange(draggedThisFrame_, 0);
  if (dragging_) {
    if (delta > 0) speed_ = Lerp(speed_, move / delta, 0.5f);
  } else if (std::abs(speed_) > kRestingSpeed) {
    speed_ *= std::exp(-kFriction * delta);
    move += speed_ * delta;
  }
  Offset(offset_ + move);
  PlaceThumb();
}

void ScrollView::OnDisable() {
  dragging_ = false;
  speed_ = 0;
}

void ScrollView::PlaceThumb() {
  if (!thumb) return;
  const float view = ViewHeight(), most = MaxOffset();
  thumb->Enabled(most > 0);
  if (most <= 0) return;
  thumb->size.y = std::max(kShortestThumb, view * view / (view + most));
  thumb->gameObject()->position.y = (view - thumb->size.y) * (0.5f - offset_ / most);
}

}  // namespace varnock
