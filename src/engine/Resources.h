#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Bitmap.h"

// Files packaged with the game, under assets/resources, by their path without the extension.
namespace varnock::Resources {

// From a .json, .txt or .xml file; none when there is none.
std::optional<std::string> LoadText(std::string_view path);
// From a .png or .jpg file, else the atlas picture of that name; null when there is none.
BitmapPtr LoadTexture(std::string_view path);

}  // namespace varnock::Resources
