#pragma once

#include <SDL_ttf.h>

#include "engine/DrawList.h"

// The installed fonts, each opened on first use. One that is missing throws.
namespace varnock::sdl::FontFiles {

inline constexpr int kMeasuringSize = 1000;
// The emoji font holds pictures of this one size.
inline constexpr int kEmojiSize = 109;

// Unhinted and at kMeasuringSize, so that its widths hold at every scale.
TTF_Font* ForMeasuring(FontWeight weight);
// At `size` pixels to the em until the next call.
TTF_Font* ForDrawing(FontWeight weight, float size);
TTF_Font* Emoji();

}  // namespace varnock::sdl::FontFiles
