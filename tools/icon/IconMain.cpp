// Writes the game's icon as PNG, since desktops cannot draw our layered SVG files.

#include <cstdio>

#include "engine/Atlas.h"
#include "platform/Files.h"

int main(int argc, char** argv) try {
  constexpr int kSide = 256;
  if (argc != 2) throw std::invalid_argument("expected the file to write");
  const varnock::BitmapPtr icon = varnock::Atlas::Rasterise("AppIcon", kSide, kSide);
  if (!icon) throw std::runtime_error("the picture AppIcon is missing");
  varnock::platform::WriteFileAtomically(argv[1], icon->EncodePng());
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "varnock-icon: %s\n", error.what());
  return 1;
}
