#pragma once

#include <filesystem>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/sdl/Filters.h"

namespace varnock::sdl {

// One of the packaged SVG files; docs/pictures.md describes them.
struct Picture {
  std::filesystem::path file;
  Vec2 size;         // in units
  Border border;     // in units; all 0 unless it is nine-sliced
  float detail = 1;  // the share of the screen's resolution that it needs
};

// Null when there is no such picture. Throws when its file is not a picture.
const Picture* FindPicture(std::string_view name);

// The whole picture stretched to that many pixels.
Image Rasterise(const Picture& picture, int width, int height);

// Tells apart the ways RasteriseOver draws one picture: by its pixels, and a nine-sliced one also
// by the units it covers.
std::string SizedKey(const Picture& picture, Vec2 size, int width, int height);

// The picture over a rectangle of `size` units, as that many pixels: nine-sliced if it has a
// border.
Image RasteriseOver(const Picture& picture, Vec2 size, int width, int height);

// Draws each picture of the screen's size at that scale and keeps it on disk for the scenes to
// come, unless it is kept already. Stops between two pictures when asked to.
void KeepBackdropsAhead(const std::stop_token& stop, float pixelsPerUnit);

}  // namespace varnock::sdl
