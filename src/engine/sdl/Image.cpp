/*
 * Holds the arithmetic of boxes and rounding, and converts between bitmaps, whose colors are
 * independent of alpha, and images, whose colors are multiplied by it. Survey records which part
 * of an image is inked and whether it is opaque.
 */
#include "engine/sdl/Image.h"

#include <cmath>

namespace varnock::sdl {

// Boxes that do not meet give one turned inside out, such as left 6 and right 4, so test the
// result with Empty before use.
Box Intersection(Box a, Box b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

Box Union(Box a, Box b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

int Snap(float coordinate) {
  constexpr float kFarAway = 1e7;
  // A little over a half, so that rounding noise cannot move what stands between two pixels.
  constexpr float kHalf = 0.502f;
  if (std::isnan(coordinate)) return 0;
  // 2.499 gives 3 and 2.49 gives 2. The clamp keeps infinities and huge values within what an int
  // can hold.
  return static_cast<int>(std::floor(std::clamp(coordinate, -kFarAway, kFarAway) + kHalf));
}

int SideOf(float length) { return std::clamp(Snap(length), 1, kLargestSide); }

void Survey(Image& image) {
  image.opaque = std::all_of(image.pixels.begin(), image.pixels.end(),
                             [](Pixel p) { return AlphaOf(p) == 255; });
  // Starts inside out, so that the first inked row replaces it entirely; an image without ink
  // keeps it.
  image.inked = {image.width, image.height, 0, 0};
  for (int y = 0; y < image.height; ++y) {
    const Pixel* row = image.Row(y);
    int left = 0, right = image.width;
    while (left < right && row[left] == 0) ++left;
    while (left < right && row[right - 1] == 0) --right;
    if (left < right) image.inked = Union(image.inked, {left, y, right, y + 1});
  }
}

Image ToImage(const Bitmap& bitmap) {
  Image image(bitmap.width, bitmap.height);
  const std::size_t count = std::min(image.pixels.size(), bitmap.pixels.size());
  for (std::size_t i = 0; i < count; ++i) {
    const Bitmap::Pixel p = bitmap.pixels[i];
    image.pixels[i] = Faded(PixelOf(255, p.r, p.g, p.b), WeightOf(p.a));
  }
  return image;
}

Bitmap ToBitmap(const Image& image) {
  Bitmap bitmap{image.width, image.height, {}};
  bitmap.pixels.reserve(image.pixels.size());
  for (const Pixel p : image.pixels) {
    const unsigned alpha = AlphaOf(p);
    const auto straight = [alpha](unsigned level) {
      // Undoes the multiplication by alpha, rounded to nearest: level 64 at alpha 128 gives (16320
      // + 64) / 128 = 128. An alpha of 0 would divide by zero, and 255 changes nothing.
      if (alpha != 0 && alpha != 255) level = std::min(255u, (level * 255 + alpha / 2) / alpha);
      return static_cast<std::uint8_t>(level);
    };
    bitmap.pixels.push_back({straight(RedOf(p)), straight(GreenOf(p)), straight(BlueOf(p)),
                             static_cast<std::uint8_t>(alpha)});
  }
  return bitmap;
}

}  // namespace varnock::sdl
