#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/DrawList.h"
#include "engine/sdl/Image.h"

namespace varnock::sdl {

// What a reader takes for one character: a letter with its accents, or a whole emoji sequence.
struct Glyph {
  std::string text;
  bool isEmoji = false;
  float advance = 0;  // in ems, kerned against the glyph before
};
using Glyphs = std::vector<Glyph>;

inline constexpr float kLineHeight = 1.2f;  // ems

// Bytes that are not UTF-8 become "?", and control characters other than "\n" become spaces.
Glyphs Shape(std::string_view text, FontWeight weight);
float WidthOf(const Glyphs& line);

// One line at `size` pixels to the em, with the middle of its capitals half way down the image.
// `ink` colours the letters but not the emoji.
Image RenderLine(const Glyphs& line, FontWeight weight, float size, Pixel ink);

}  // namespace varnock::sdl
