#pragma once

#include <optional>

#include "engine/DrawList.h"
#include "engine/GameObject.h"

namespace varnock {

// Points of a rectangle, as fractions from its bottom-left corner: for pivots and anchors.
namespace Side {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5}, Center{0.5, 0.5}, Right{1, 0.5};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5, 0}, BottomRight{1, 0};
}  // namespace Side

// A rectangle on the screen, one to an object. This base draws nothing, and serves as an area to
// anchor to. A disabled widget is not drawn, but its children are.
class Widget : public Component {
 public:
  enum class AspectLock { Free, ByWidth, ByHeight };

  Vec2 size{100, 100};
  // The point of the rectangle that lies on the object's origin.
  Vec2 pivot = Side::Center;
  // Within a panel, a higher depth is drawn later; equal ones in hierarchy order.
  int depth = 0;
  // Its alpha is the object's, so it also fades the children.
  Color color;
  // Which side's setter takes the other side along.
  AspectLock aspectLock = AspectLock::Free;

  float Width() const { return size.x; }
  void Width(float width);
  float Height() const { return size.y; }
  void Height(float height);
  // Takes the natural size of what it shows, if that has one.
  virtual void MakePixelPerfect() {}

  Rect LocalRect() const { return {-(size * pivot), size - size * pivot}; }
  Rect WorldBounds() const { return gameObject()->WorldPose().Bounds(LocalRect()); }

  // `item` is placed and coloured already.
  virtual void Draw(DrawItem /*item*/, DrawList& /*frame*/) const {}
};

// Draws all below it together. A panel within another lies above that one's own widgets (below
// them when its depth is negative), and its depth counts only among its fellows there.
class Panel : public Component {
 public:
  int depth = 0;
  // Around the object's origin. Nothing is drawn or touched outside it.
  std::optional<Vec2> clipSize;
  // While the panel is shown, it also draws the widgets of objects on this layer.
  std::string drawsLayer;
};

// A rectangle of plain colour.
class Solid : public Widget {
  void Draw(DrawItem item, DrawList& frame) const override { frame.push_back(std::move(item)); }
};

// A picture of the atlas. A name with no picture draws nothing.
class Sprite : public Widget {
 public:
  std::string spriteName;
  bool flipX = false, flipY = false;
  Fill fill = Fill::Whole;
  float fillAmount = 1;
  bool invertFill = false;

  void MakePixelPerfect() override;

 private:
  void Draw(DrawItem item, DrawList& frame) const override;
};

// Text that wraps within the widget, and shrinks when it must.
class Label : public Widget {
 public:
  std::string text;
  TextStyle style;

  // The room the text takes at the widget's width, before any shrinking.
  Vec2 PrintedSize() const;

 private:
  void Draw(DrawItem item, DrawList& frame) const override;
};

// A picture from memory.
class Texture : public Widget {
 public:
  BitmapPtr picture;

  void MakePixelPerfect() override;

 private:
  void Draw(DrawItem item, DrawList& frame) const override;
};

// Shows in turn, on its object's sprite, the pictures whose names begin with a prefix.
class SpriteAnimation : public Component {
 public:
  int framesPerSecond = 30;
  bool loop = true;

  const std::string& NamePrefix() const { return prefix_; }
  // Also starts again from the first frame.
  void NamePrefix(std::string prefix);
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  bool IsPlaying() const;
  void Restart() { elapsed_ = 0; }

 private:
  void Update() override;

  std::string prefix_;
  std::vector<std::string> frames_;
  Seconds elapsed_ = 0;
};

}  // namespace varnock
