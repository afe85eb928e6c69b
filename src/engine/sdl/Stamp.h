#pragma once

#include "engine/sdl/Image.h"

namespace varnock::sdl {

// Where an image lands, in pixels with y down.
struct Placement {
  Vec2 origin;        // of the image's top-left corner
  Vec2 across{1, 0};  // one step along a row
  Vec2 down{0, 1};    // one step down a column

  Vec2 Apply(Vec2 texel) const { return origin + across * texel.x + down * texel.y; }
  // Every pixel that an image of this size can touch.
  Box Reach(Vec2 size) const;
  // Whether each of the image's pixels falls on exactly one of the target's.
  bool IsAligned() const;
  bool operator==(const Placement&) const = default;
};

// One step of painting a frame.
struct Stamp {
  ImagePtr image;  // none fills the box with the tint
  Placement placement;
  Pixel tint = kOpaqueWhite;
  Box box;  // nothing outside it is touched

  // Whether nothing of what lies under its box shows through.
  bool IsOpaque() const;
  bool operator==(const Stamp&) const = default;
};

// Blends the stamp's part inside `clip` onto the target.
void Paint(Image& target, const Stamp& stamp, Box clip);
void Paint(Image& target, const Image& image, const Placement& placement = {},
           Pixel tint = kOpaqueWhite);

}  // namespace varnock::sdl
