#include "engine/widgets/Layout.h"

#include <algorithm>

#include "engine/Screen.h"

namespace varnock {
namespace {

using Edge = EdgeAnchors::Edge;

void HoldAxis(std::optional<Edge> low, std::optional<Edge> high, float targetLow, float targetHigh,
              float pivot, float& position, float& size) {
  const auto place = [&](Edge edge) {
    return Lerp(targetLow, targetHigh, edge.relative) + edge.absolute;
  };
  if (low && high) size = std::max(0.f, place(*high) - place(*low));
  if (low) {
    position = place(*low) + size * pivot;
  } else if (high) {
    position = place(*high) - size * (1 - pivot);
  }
}

}  // namespace

void Anchor::Apply() { gameObject()->WorldPosition(Screen::Area().At(side) + offset); }

void EdgeAnchors::Cover(float margin) {
  left = bottom = Edge{0, -margin};
  right = top = Edge{1, margin};
  Apply();
}

void EdgeAnchors::Apply() {
  const Ref<GameObject> object = gameObject();
  const Ref<GameObject> parent = object->Parent();
  const Ref<Widget> widget = Get<Widget>();

  Rect area = target ? target->LocalRect() : Screen::Area();
  if (!target || target->gameObject() != parent) {
    const Pose from = target ? target->gameObject()->WorldPose() : Pose{};
    const Pose to = parent ? parent->WorldPose() : Pose{};
    area = {to.Unapply(from.Apply(area.min)), to.Unapply(from.Apply(area.max))};
  }
  HoldAxis(left, right, area.min.x, area.max.x, widget->pivot.x, object->position.x,
           widget->size.x);
  HoldAxis(bottom, top, area.min.y, area.max.y, widget->pivot.y, object->position.y,
           widget->size.y);
}

void GridLayout::Reposition() {
  std::vector<Ref<GameObject>> children = gameObject()->Children();
  std::erase_if(children, [](const Ref<GameObject>& child) { return !child->IsActive(); });
  const int count = static_cast<int>(children.size());
  if (count == 0) return;

  const Vec2 step = CellFor(children);
  const int across = columns > 0 ? columns : count;
  const Vec2 block = step * Vec2(across, (count + across - 1) / across);
  const Vec2 topLeft = block * (Side::TopLeft - pivot);
  for (int i = 0; i < count; ++i) {
    const int row = i / across;
    children[i]->position = topLeft + step * Vec2(i % across + 0.5, -(row + 0.5));
  }
}

Vec2 TableLayout::CellFor(const std::vector<Ref<GameObject>>& children) const {
  Rect largest;
  for (const Ref<GameObject>& child : children) {
    largest = Union(largest, {{}, ContentBounds(child).value_or(Rect{}).Size()});
  }
  return largest.Size() + padding * 2;
}

std::optional<Rect> ContentBounds(Ref<GameObject> object) {
  std::optional<Rect> bounds;
  if (const Ref<Widget> widget = object->Get<Widget>()) bounds = widget->LocalRect();
  for (const Ref<GameObject>& child : object->Children()) {
    const std::optional<Rect> inner = child->IsActive() ? ContentBounds(child) : std::nullopt;
    if (!inner) continue;
    const Rect placed = child->LocalPose().Bounds(*inner);
    bounds = bounds ? Union(*bounds, placed) : placed;
  }
  return bounds;
}

}  // namespace varnock
