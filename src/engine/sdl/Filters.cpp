/*
 * Resizes, blurs, dithers and partly fills images in memory. Resizing and blurring share one
 * mechanism: a kernel lists, for each pixel of the result, the source pixels it draws on and their
 * weights, and Convolved applies one kernel along the rows and another down the columns.
 * SlicedKernel serves resizing and BoxKernel blurring, and both build their entries with
 * WindowTaps.
 */
#include "engine/sdl/Filters.h"

#include <cmath>
#include <numbers>

namespace varnock::sdl {
namespace {

// The run of source pixels that makes one pixel of the result, and the share of each.
struct Taps {
  int first = 0;
  std::vector<unsigned> weights;
};
using Kernel = std::vector<Taps>;

// Averages a window of the given width. What lies outside [begin, end) counts as the nearest pixel.
Taps WindowTaps(float center, float width, int begin, int end) {
  const float from = center - width / 2;
  Taps taps{std::clamp(static_cast<int>(std::floor(from)), begin, end - 1), {}};
  unsigned given = 0;
  for (int i = taps.first; given < kWhole; ++i) {
    // The last pixel takes all that remains, which covers the part of the window past the end and
    // makes sure that the loop stops.
    const float share = i == end - 1 ? 1 : std::clamp((i + 1 - from) / width, 0.f, 1.f);
    const auto reached = static_cast<unsigned>(std::lround(share * kWhole));
    // Each weight is the difference of two rounded running totals, so the weights add up to
    // exactly kWhole and brightness does not drift. With a center of 0.5, a width of 3 and begin
    // at 0, the window starts at -1: pixel 0 gets two thirds, its own and the one outside, and
    // pixel 1 gets one third.
    taps.weights.push_back(reached - given);
    given = reached;
  }
  return taps;
}

void AddStretch(Kernel& kernel, int begin, int end, int count) {
  for (int i = 0; i < count; ++i) {
    const float step = static_cast<float>(end - begin) / count;
    // A window is never narrower than one pixel, which is what interpolates when enlarging. At a
    // step of 0.5 the second result pixel is centered on 0.75 and takes 0.75 of pixel 0 and 0.25
    // of pixel 1.
    kernel.push_back(WindowTaps(begin + (i + 0.5f) * step, std::max(step, 1.f), begin, end));
  }
}

Kernel SlicedKernel(int from, int to, float leading, float trailing) {
  // At least one source pixel is left for the middle, and the borders never exceed the result; the
  // leading one is served first. From 10 to 6 pixels with borders of 4 and 4, head is 4, tail is 2
  // and the middle vanishes. The source must not be empty, or the upper limit would be negative.
  const int head = std::clamp(Snap(leading), 0, std::min(from - 1, to));
  const int tail = std::clamp(Snap(trailing), 0, std::min(from - 1, to) - head);
  Kernel kernel;
  AddStretch(kernel, 0, head, head);
  AddStretch(kernel, head, from - tail, to - head - tail);
  AddStretch(kernel, from - tail, from, tail);
  return kernel;
}

Kernel BoxKernel(int length, float width) {
  Kernel kernel;
  for (int i = 0; i < length; ++i) kernel.push_back(WindowTaps(i + 0.5f, width, 0, length));
  return kernel;
}

Pixel Gather(const Pixel* line, std::ptrdiff_t stride, const Taps& taps) {
  std::ptrdiff_t at = taps.first * stride;
  // A lone tap carries the whole weight, so the pixel is copied exactly. Unstretched borders take
  // this path.
  if (taps.weights.size() == 1) return line[at];
  WidePixel sum = 0;
  for (const unsigned weight : taps.weights) {
    sum += Widen(line[at]) * weight;
    at += stride;
  }
  return Narrow(Average(sum));
}

Image Convolved(const Image& image, const Kernel& across, const Kernel& down) {
  // Going across first and then down costs each pixel the sum of the two windows' lengths instead
  // of their product.
  Image rows(static_cast<int>(across.size()), image.height);
  for (int y = 0; y < rows.height; ++y) {
    Pixel* out = rows.Row(y);
    for (const Taps& taps : across) *out++ = Gather(image.Row(y), 1, taps);
  }
  Image result(rows.width, static_cast<int>(down.size()));
  Pixel* out = result.pixels.data();
  for (const Taps& taps : down) {
    for (int x = 0; x < rows.width; ++x) *out++ = Gather(rows.Row(0) + x, rows.width, taps);
  }
  return result;
}

// How far a point lies inside the filled part, in pixels; negative outside it.
float DepthInFill(Vec2 point, Vec2 size, const PictureDraw& picture) {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  const auto depth = [&](float along, float length) {
    // With a fill of 0.25 over 100 pixels, a point at 10 lies 15 inside; inverted, it is measured
    // from the far end and lies 25 - 90 = -65, outside.
    return picture.fillAmount * length - (picture.invertFill ? length - along : along);
  };
  if (picture.fill == Fill::Horizontal) return depth(point.x, size.x);
  if (picture.fill == Fill::Vertical) return depth(size.y - point.y, size.y);
  const Vec2 ray = point - size / 2;
  // The angle is 0 straight up and grows clockwise, as y points down. Multiplying by the distance
  // from the center turns it into an arc length in pixels.
  const float angle = std::atan2(ray.x, -ray.y);
  return depth(angle < 0 ? angle + kTurn : angle, kTurn) * Length(ray);
}

}  // namespace

Image Resized(const Image& image, int width, int height, Border border) {
  if (image.pixels.empty()) return {width, height};
  if (image.width == width && image.height == height) return image;
  return Convolved(image, SlicedKernel(image.width, width, border.left, border.right),
                   SlicedKernel(image.height, height, border.top, border.bottom));
}

int BlurShrink(float deviation) {
  constexpr float kDeviationPerShrink = 4;
  return std::max(1, static_cast<int>(deviation / kDeviationPerShrink));
}

Image Blurred(Image image, float deviation) {
  if (const int shrink = BlurShrink(deviation);
      shrink > 1 && image.width > shrink && image.height > shrink) {
    const int width = image.width, height = image.height;
    const int narrow = (width + shrink - 1) / shrink, low = (height + shrink - 1) / shrink;
    const float scale = static_cast<float>(narrow) / width;
    // The deviation shrinks along with the picture, so the inner call takes the direct way: 40 on
    // a width of 400 gives a shrink of 10, a copy 40 wide and a deviation of 4.
    return Resized(Blurred(Resized(image, narrow, low), deviation * scale), width, height);
  }
  // Three boxes, each twice the deviation wide, add up to that deviation.
  constexpr int kPasses = 3;
  // A box of width w has a variance of w * w / 12, and variances add up. For a deviation of 3 the
  // width is 6, each box gives 3, and three give 9, the square of 3.
  const float width = std::max(1.f, 2 * deviation);
  const Kernel across = BoxKernel(image.width, width), down = BoxKernel(image.height, width);
  for (int pass = 0; pass < kPasses; ++pass) image = Convolved(image, across, down);
  return image;
}

void Dither(Image& image) {
  std::uint32_t noise = 1;
  for (Pixel& p : image.pixels) {
    noise = noise * 1664525 + 1013904223;
    // The top two bits add up to a grain of -1, 0 or 1, with 0 twice as likely, so the average
    // level stays. The low bits of such a generator repeat too soon to be used.
    const int grain = static_cast<int>(noise >> 31) + static_cast<int>(noise >> 30 & 1) - 1;
    const auto shifted = [grain](int level) { return std::clamp(level + grain, 0, 255); };
    p = PixelOf(255, shifted(RedOf(p)), shifted(GreenOf(p)), shifted(BlueOf(p)));
  }
}

Image Filled(Image image, const PictureDraw& picture) {
  image.opaque = false;
  for (int y = 0; y < image.height; ++y) {
    Pixel* row = image.Row(y);
    for (int x = 0; x < image.width; ++x) {
      if (row[x] == 0) continue;
      const float depth = DepthInFill({x + 0.5f, y + 0.5f}, image.Size(), picture);
      // Fades over one pixel at the edge of the fill: a depth of 0 keeps half, 0.5 or more keeps
      // everything, and -0.5 or less nothing.
      row[x] = Faded(row[x], static_cast<unsigned>(std::clamp(depth + 0.5f, 0.f, 1.f) * kWhole));
    }
  }
  return image;
}

}  // namespace varnock::sdl
