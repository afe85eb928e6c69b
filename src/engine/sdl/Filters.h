#pragma once

#include "engine/DrawList.h"
#include "engine/sdl/Image.h"

namespace varnock::sdl {

struct Border {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Border&) const = default;
};

// Averages when it shrinks and interpolates when it enlarges. The `border`, in pixels, keeps its
// size, and only what lies between is stretched.
Image Resized(const Image& image, int width, int height, Border border = {});

// Close to a Gaussian blur with that standard deviation, in pixels.
Image Blurred(Image image, float deviation);
// A blur this wide has no detail left to lose, so it may be worked out on a copy this many times
// smaller, which costs the square of that less, and then enlarged.
int BlurShrink(float deviation);

// Adds a grain too fine to see, which breaks up the bands of a slow gradient. For opaque images.
void Dither(Image& image);

// Only the part that the picture's fill leaves showing.
Image Filled(Image image, const PictureDraw& picture);

}  // namespace varnock::sdl
