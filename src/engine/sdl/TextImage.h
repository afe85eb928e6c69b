#pragma once

#include "engine/DrawList.h"
#include "engine/sdl/Image.h"

namespace varnock::sdl {

struct TextImage {
  Image image;
  Rect extent;  // what the image covers, in units from the middle of the text's box
};

// Lays the text out in its box and draws it at `density` pixels to the unit.
TextImage RenderText(const TextDraw& text, Vec2 box, float density, Pixel ink);

// Whether the text has colours of its own, which tinting its finished image would spoil.
bool HasEmoji(const TextDraw& text);

}  // namespace varnock::sdl
