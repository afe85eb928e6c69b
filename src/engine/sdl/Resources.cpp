/*
 * Finds resources by a path without its extension. ReadFirst tries the given extensions in order
 * under the resources folder and reads the first file there is; LoadTexture falls back to drawing
 * an Atlas picture when no image file is found.
 */
#include "engine/Resources.h"

#include <algorithm>

#include "engine/Atlas.h"
#include "platform/Files.h"
#include "platform/Folders.h"

namespace varnock::Resources {
namespace {

namespace fs = std::filesystem;

// A picture becomes a texture this many times its natural size, to stay sharp in a large window.
constexpr float kTextureDensity = 2;

std::optional<std::string> ReadFirst(std::string_view name,
                                     std::initializer_list<const char*> extensions) {
  const fs::path path = name;
  const bool escapes =
      path.is_absolute() || std::find(path.begin(), path.end(), "..") != path.end();
  // Joining an absolute path would replace the folder, and ".." would climb out of it; both count
  // as not found.
  if (escapes) return std::nullopt;
  for (const char* extension : extensions) {
    // The extension is added, not swapped: "map.v2" tries "map.v2.json".
    const fs::path file = (platform::AssetFolder() / "resources" / path).concat(extension);
    if (std::error_code unreadable; fs::is_regular_file(file, unreadable)) {
      return platform::ReadFile(file);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> LoadText(std::string_view path) {
  return ReadFirst(path, {".json", ".txt", ".xml"});
}

BitmapPtr LoadTexture(std::string_view path) {
  if (const auto bytes = ReadFirst(path, {".png", ".jpg"})) return Bitmap::Decode(*bytes);
  // Only the last part counts: "scenes/forest" asks for "forest".
  const std::string name = fs::path(path).filename();
  const std::optional<Vec2> size = Atlas::NaturalSize(name);
  if (!size) return nullptr;
  const Vec2 pixels = *size * kTextureDensity;
  return Atlas::Rasterise(name, static_cast<int>(pixels.x), static_cast<int>(pixels.y));
}

}  // namespace varnock::Resources
