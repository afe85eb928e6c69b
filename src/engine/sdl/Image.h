#pragma once

#include <memory>
#include <vector>

#include "engine/Bitmap.h"
#include "engine/sdl/Pixel.h"

namespace varnock::sdl {

// No image is wider or higher than this; what is larger on the screen is enlarged from one.
inline constexpr int kLargestSide = 4096;

// Whole pixels, from the top-left corner. `right` and `bottom` lie just outside.
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  bool operator==(const Box&) const = default;
};

Box Intersection(Box a, Box b);
Box Union(Box a, Box b);

// The nearest whole pixel. Safe for any number at all.
int Snap(float coordinate);
// A length in pixels as the side of an image: 1 to kLargestSide.
int SideOf(float length);

struct Image {
  int width = 0, height = 0;
  std::vector<Pixel> pixels;

  // What Survey has found out, which lets painting skip work. Both are safe as they start.
  bool opaque = false;
  Box inked{0, 0, width, height};  // all outside it is transparent

  Image() = default;
  Image(int columns, int rows, Pixel fill = 0)
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

  Pixel* Row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
  const Pixel* Row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
  Vec2 Size() const { return {width, height}; }
  Box Bounds() const { return {0, 0, width, height}; }
};

using ImagePtr = std::shared_ptr<const Image>;

// Sets `opaque` and `inked`, for an image whose alpha will not change again.
void Survey(Image& image);

Image ToImage(const Bitmap& bitmap);
Bitmap ToBitmap(const Image& image);

}  // namespace varnock::sdl
