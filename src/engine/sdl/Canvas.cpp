#include "engine/sdl/Canvas.h"

#include "engine/Window.h"
#include "engine/sdl/Stamper.h"
#include "engine/sdl/Workers.h"

namespace varnock::sdl {
namespace {

// A large repaint is shared out among a few threads, in bands of about this many pixels.
constexpr unsigned kMostPainters = 3;
constexpr int kBandPixels = 32 << 10;

Workers& Painters() {
  static Workers painters(kMostPainters);
  return painters;
}

// Each pixel comes out the same whichever band paints it.
std::vector<Box> Bands(const std::vector<Box>& damage) {
  std::vector<Box> bands;
  for (const Box box : damage) {
    const int rows = std::max(1, kBandPixels / std::max(1, box.Width()));
    for (int top = box.top; top < box.bottom; top += rows) {
      bands.push_back({box.left, top, box.right, std::min(box.bottom, top + rows)});
    }
  }
  return bands;
}

// Boxes that overlap are merged, so that no pixel is painted twice.
void AddDamage(std::vector<Box>& damage, Box box) {
  const auto overlaps = [&box](Box other) { return !Intersection(box, other).Empty(); };
  for (auto other = damage.begin();
       (other = std::find_if(damage.begin(), damage.end(), overlaps)) != damage.end();) {
    box = Union(box, *other);
    damage.erase(other);
  }
  damage.push_back(box);
}

// Pairs equal stamps up in order; whatever is left over on either side has changed.
std::vector<Box> Damage(const std::vector<Stamp>& before, const std::vector<Stamp>& after) {
  std::vector<Box> damage;
  auto unpaired = before.begin();
  for (const Stamp& stamp : after) {
    const auto twin = std::find(unpaired, before.end(), stamp);
    if (twin == before.end()) {
      AddDamage(damage, stamp.box);
      continue;
    }
    for (; unpaired != twin; ++unpaired) AddDamage(damage, unpaired->box);
    ++unpaired;
  }
  for (; unpaired != before.end(); ++unpaired) AddDamage(damage, unpaired->box);
  return damage;
}

}  // namespace

std::vector<Box> Canvas::Update(std::vector<Stamp> stamps, int width, int height) {
  if (image_.width != width || image_.height != height) {
    image_ = Image(width, height);
    stamps_.clear();
  }
  std::vector<Box> damage = Damage(stamps_, stamps);
  stamps_ = std::move(stamps);
  const std::vector<Box> bands = Bands(damage);
  Painters().ForEach(bands.size(), [&](std::size_t band) { Repaint(bands[band]); });
  return damage;
}

void Canvas::Repaint(Box box) {
  auto first = stamps_.begin();
  for (auto stamp = first; stamp != stamps_.end(); ++stamp) {
    if (Intersection(stamp->box, box) == box && stamp->IsOpaque()) first = stamp;
  }
  for (; first != stamps_.end(); ++first) Paint(image_, *first, box);
}

}  // namespace varnock::sdl

varnock::Bitmap varnock::RenderFrame(const DrawList& frame, Viewport viewport) {
  static sdl::Stamper stamper;
  if (viewport.width <= 0 || viewport.height <= 0) return {};
  sdl::Canvas canvas;
  canvas.Update(stamper.Prepare(frame, viewport, sdl::Stamper::Quality::Final), viewport.width,
                viewport.height);
  return ToBitmap(canvas.Pixels());
}
