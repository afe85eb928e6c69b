#pragma once

#include <algorithm>

#include "engine/Math.h"

namespace varnock {

inline constexpr Vec2 kDesignSize{720, 1280};

// How the screen's units lie in a window of some size in pixels: a taller window adds height, a
// wider one gets side margins.
struct Viewport {
  int width = 720, height = 1280;

  float PixelsPerUnit() const { return std::min(width / kDesignSize.x, height / kDesignSize.y); }
  // The screen without the margins, in units.
  Rect Area() const { return Rect::Around({}, {kDesignSize.x, height / PixelsPerUnit()}); }
  // Pixels count from the window's top-left corner.
  Vec2 ToPixels(Vec2 units) const {
    return Vec2(width, height) / 2 + Vec2(units.x, -units.y) * PixelsPerUnit();
  }
  Vec2 ToUnits(Vec2 pixels) const {
    return Vec2(pixels.x - width / 2.f, height / 2.f - pixels.y) / PixelsPerUnit();
  }
  bool operator==(const Viewport&) const = default;
};

}  // namespace varnock
