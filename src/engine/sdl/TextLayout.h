#pragma once

#include "engine/sdl/Typeface.h"

namespace varnock::sdl {

// Text fitted to a box. It is worked out in units, so it is the same in a window of any size.
struct TextLayout {
  float size = 0;  // units per em
  std::vector<Glyphs> lines;
};

TextLayout LayOut(const TextDraw& text, Vec2 box);

}  // namespace varnock::sdl
