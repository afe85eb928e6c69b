#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Bitmap.h"
#include "engine/Math.h"

// The packaged pictures: every SVG file under assets/pictures, named by its file's stem.
namespace varnock::Atlas {

bool Has(std::string_view name);
// In units; none when there is no such picture.
std::optional<Vec2> NaturalSize(std::string_view name);
// Sorted; the empty prefix gives them all.
std::vector<std::string> NamesStartingWith(std::string_view prefix);
// Null when there is no such picture.
BitmapPtr Rasterise(std::string_view name, int width, int height);

}  // namespace varnock::Atlas
