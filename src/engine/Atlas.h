#pragma once

#include <filesystem>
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

// Keeps the large pictures drawn for the screen in that folder, so that the next run reads them
// back instead of drawing them again.
void KeepRasterisedIn(const std::filesystem::path& folder);

}  // namespace varnock::Atlas
