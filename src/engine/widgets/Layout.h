#pragma once

#include "engine/widgets/Widget.h"

namespace varnock {

// Holds its object at a point of the screen. To move something anchored, move a child of it.
class Anchor : public Component {
 public:
  Vec2 side = Side::Center;
  Vec2 offset;

  void Apply();

 private:
  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }
};

// Holds edges of its object's widget to the screen, or to another widget. An axis with both edges
// held is stretched, and one with a single edge held is moved.
class EdgeAnchors : public Component {
 public:
  struct Edge {
    float relative = 0;  // 0 is the target's left or bottom, 1 its right or top
    float absolute = 0;  // units to the right or up from there
  };

  Ref<Widget> target;
  std::optional<Edge> left, right, bottom, top;

  // Holds all four edges, `margin` outside the target's.
  void Cover(float margin = 0);
  void Apply();

 private:
  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }
};

// Lays its object's active children out in rows, when asked and when it starts.
class GridLayout : public Component {
 public:
  Vec2 cell{100, 100};
  // 0 puts all in one row.
  int columns = 0;
  // The point of the whole block that lies on the object's origin.
  Vec2 pivot = Side::Top;

  void Reposition();

 protected:
  virtual Vec2 CellFor(const std::vector<Ref<GameObject>>& /*children*/) const { return cell; }

 private:
  void Start() override { Reposition(); }
};

// A grid whose cells take the size of its largest child.
class TableLayout : public GridLayout {
 public:
  Vec2 padding;

 private:
  Vec2 CellFor(const std::vector<Ref<GameObject>>& children) const override;
};

// Around the widgets of the object and its active children, in its own space; none without any.
std::optional<Rect> ContentBounds(Ref<GameObject> object);

}  // namespace varnock
