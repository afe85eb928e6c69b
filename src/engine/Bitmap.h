#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace varnock {

// A picture in memory, for what is not one of the packaged sprites: a download, say.
struct Bitmap {
  struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;  // not premultiplied
    bool operator==(const Pixel&) const = default;
  };

  int width = 0, height = 0;
  std::vector<Pixel> pixels;  // row by row, from the top

  // Reads PNG or JPEG. Null for anything else, and for a side above `maxSide`, which is checked
  // before any pixel is decoded.
  static std::shared_ptr<Bitmap> Decode(std::string_view bytes, int maxSide = 2048);
  std::string EncodePng() const;
  std::string EncodeJpeg() const;
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

}  // namespace varnock
