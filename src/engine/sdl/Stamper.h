#pragma once

#include <optional>
#include <set>
#include <utility>

#include "engine/DrawList.h"
#include "engine/Viewport.h"
#include "engine/sdl/ImageCache.h"
#include "engine/sdl/PictureJobs.h"
#include "engine/sdl/Stamp.h"

namespace varnock::sdl {

// Turns draw lists into stamps, rasterising each picture and text at its size on the screen.
//
// An item whose scale is changing would need a new image every frame. It is drafted instead:
// stretched from an image at a nearby power of two, until it has kept one scale for two frames.
class Stamper {
 public:
  enum class Quality { AllowDrafts, Final };

  // The first stamp fills the window with the colour of its margins.
  std::vector<Stamp> Prepare(const DrawList& frame, Viewport viewport, Quality quality);
  // Whether the last frame would be sharper if it were prepared as Final.
  bool HasDrafts() const { return hasDrafts_; }

 private:
  using Entry = ImageCache::Entry;
  using Scales = std::set<std::pair<float, float>>;

  std::optional<Stamp> StampFor(const DrawItem& item, Box screen);
  // Pixels to one of the item's own units, along each of its axes.
  Vec2 DensityFor(const Pose& pose, bool sharpen);
  Entry Render(const PictureDraw& picture, Vec2 size, Vec2 density);
  Entry Render(const TextDraw& text, Vec2 size, Vec2 density, Pixel ink);
  Entry Render(const BitmapDraw& bitmap, Vec2 size, Vec2 density);
  Entry Render(const SolidDraw& solid, Vec2 size, Vec2 density);

  ImageCache cache_;
  PictureJobs jobs_;
  bool drawingAside_ = false;  // new pictures go to the jobs, and their items wait
  bool waits_ = false;         // for the item at hand
  Viewport viewport_;
  Quality quality_ = Quality::Final;
  Scales scales_, previousScales_;
  bool hasDrafts_ = false;
};

}  // namespace varnock::sdl
