#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "engine/DrawList.h"
#include "engine/Viewport.h"
#include "engine/sdl/ImageCache.h"
#include "engine/sdl/Picture.h"
#include "engine/sdl/PictureJobs.h"
#include "engine/sdl/Stamp.h"

namespace varnock::sdl {

// Fills the window around the design's area.
constexpr Color kMarginColor = Color::Hex(0x090e14);

// Turns draw lists into stamps, rasterising each picture and text at its size on the screen.
//
// An item whose scale is changing would need a new image every frame. It is drafted instead:
// stretched from an image at a nearby power of two, until it has kept one scale for two frames. So
// is one whose size is changing, from the image it had.
class Stamper {
 public:
  enum class Quality { AllowDrafts, Final };
  // Draws a picture over a size in units as that many pixels, on the helpers too: RasteriseOver,
  // unless the stamper's maker hands in another, as a test that holds the helpers does.
  using Rasteriser = std::function<Image(const Picture&, Vec2 size, int width, int height)>;

  explicit Stamper(Rasteriser rasterise = RasteriseOver) : rasterise_(std::move(rasterise)) {}

  // The first stamp fills the window with the colour of its margins.
  std::vector<Stamp> Prepare(const DrawList& frame, Viewport viewport, Quality quality);
  // The same, unless the frame's new pictures take more than a moment to draw. Then they are left
  // to the helpers, with its new texts, and there is nothing yet: the last frame stays up until
  // they are done, but never for long.
  std::optional<std::vector<Stamp>> PrepareOrHold(const DrawList& frame, Viewport viewport,
                                                  Quality quality);
  // Called on a helper once all that a held frame waits for is drawn.
  void WhenHeldFrameReady(std::function<void()> callback) {
    jobs_.WhenAllDone(std::move(callback));
  }
  // Whether the last frame would be sharper if it were prepared as Final.
  bool HasDrafts() const { return hasDrafts_; }

 private:
  using Entry = ImageCache::Entry;
  using Scales = std::set<std::pair<float, float>>;
  using Sized = std::tuple<std::string, float, float>;  // a picture over a size in units
  struct Shown {
    std::string key;
    int width, height;
  };

  std::optional<std::vector<Stamp>> Prepare(const DrawList& frame, Viewport viewport,
                                            Quality quality, bool mayHold);
  std::optional<Stamp> StampFor(const DrawItem& item, Box screen);
  // Pixels to one of the item's own units, along each of its axes.
  Vec2 DensityFor(const Pose& pose, bool sharpen);
  Entry Render(const PictureDraw& picture, Vec2 size, Vec2 density);
  // Of the images of that picture that the last frame showed, the one nearest that size.
  const Shown* NearestShown(const std::string& name, int width, int height) const;
  Entry Render(const TextDraw& text, Vec2 size, Vec2 density, Pixel ink);
  Entry Render(const BitmapDraw& bitmap, Vec2 size, Vec2 density);
  Entry Render(const SolidDraw& solid, Vec2 size, Vec2 density);

  Rasteriser rasterise_;
  ImageCache cache_;
  PictureJobs jobs_;
  bool drawingAside_ = false;            // new pictures go to the jobs, and their items wait
  bool waits_ = false;                   // for the item at hand
  bool drawsPictures_ = false;           // some item of the frame waits for a picture
  std::vector<PictureJobs::Job> texts_;  // that the frame's items wait for
  std::optional<std::chrono::steady_clock::time_point> heldSince_;
  Viewport viewport_;
  Quality quality_ = Quality::Final;
  Scales scales_, previousScales_;
  std::set<Sized> sizes_, previousSizes_;                            // of the pictures asked for
  std::map<std::string, std::vector<Shown>> shown_, previousShown_;  // by picture
  bool hasDrafts_ = false;
};

}  // namespace varnock::sdl
