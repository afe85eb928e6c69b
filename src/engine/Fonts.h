#pragma once

#include <string_view>

#include "engine/DrawList.h"

namespace varnock::Fonts {

// Throws, with one clear line, when a font is not installed.
void Require();

// The room, in units, that `text` takes at the style's full size when wrapped at `maxWidth`.
Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = 1e6);

}  // namespace varnock::Fonts
