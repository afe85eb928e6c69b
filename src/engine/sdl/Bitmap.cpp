/*
 * Converts between bitmaps and PNG or JPEG bytes, with SDL_image working on streams in memory.
 * Decode finds the dimensions in the header by itself, so that an oversized picture is refused
 * before a decoder makes room for its pixels. The two encoders share Encode and differ only in the
 * call that saves.
 */
#include "engine/Bitmap.h"

#include <SDL_image.h>

#include <climits>
#include <optional>

#include "engine/sdl/Sdl.h"

namespace varnock {
namespace {

using Stream = sdl::Owned<SDL_RWops, SDL_RWclose>;

constexpr int kJpegQuality = 90;

// 64 bits wide, because a PNG side is read from four bytes and would turn negative in an int from
// 2147483648 up, slipping under the limit.
struct Dimensions {
  std::int64_t width, height;
};

// What lies past the end reads as 0.
std::int64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::int64_t value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    // Without the cast to unsigned, a byte from 0x80 up would be negative and overwrite the higher
    // bits. The bytes 0x01 0x2c give 256 + 44 = 300.
    value = value << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0);
  }
  return value;
}

std::optional<Dimensions> PngDimensions(std::string_view bytes) {
  using namespace std::string_view_literals;
  // The suffix keeps the zero bytes, at the first of which a plain C string would end.
  constexpr auto kHeader = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;
  if (!bytes.starts_with(kHeader)) return std::nullopt;
  return Dimensions{BigEndian(bytes, kHeader.size(), 4), BigEndian(bytes, kHeader.size() + 4, 4)};
}

// Walks the segments up to the frame's header. It accepts nothing that a decoder might read
// differently, and so find another header.
std::optional<Dimensions> JpegDimensions(std::string_view bytes) {
  if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
  // Running off the end also stops the loop, as the 0 read there is not 0xff.
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xff;) {
    const auto marker = BigEndian(bytes, at + 1, 1), length = BigEndian(bytes, at + 2, 2);
    if (marker >= 0xc0 && marker <= 0xc2) {
      // The height comes first, after the marker, the length and one byte of sample precision.
      return Dimensions{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    }
    const bool isTable = marker == 0xc4 || marker == 0xdb || marker == 0xdd;
    const bool isNote = (marker >= 0xe0 && marker <= 0xef) || marker == 0xfe;
    if (!(isTable || isNote) || length < 2) break;
    // The length counts its own two bytes but not the marker's two, so a length of 16 moves on by
    // 18.
    at += 2 + length;
  }
  return std::nullopt;
}

// `save` writes a surface to a stream, and returns 0 when it has.
std::string Encode(const Bitmap& bitmap, const auto& save) {
  // Neither format needs twice the room of the plain pixels, beside its headers.
  constexpr std::size_t kHeaderRoom = 4096;
  std::string bytes(bitmap.pixels.size() * sizeof(Bitmap::Pixel) * 2 + kHeaderRoom, '\0');
  const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
  const sdl::Surface surface = sdl::ViewOf(bitmap);
  if (!stream || !surface || save(surface.get(), stream.get()) != 0) {
    sdl::Fail("cannot encode a picture");
  }
  // The stream's position is the number of bytes written; the rest of the buffer is padding.
  return bytes.substr(0, SDL_RWtell(stream.get()));
}

}  // namespace

std::shared_ptr<Bitmap> Bitmap::Decode(std::string_view bytes, int maxSide) {
  const std::optional<Dimensions> png = PngDimensions(bytes);
  const std::optional<Dimensions> size = png ? png : JpegDimensions(bytes);
  if (!size || size->width > maxSide || size->height > maxSide || bytes.size() > INT_MAX) {
    return nullptr;
  }
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  Bitmap bitmap = sdl::ToBitmap(
      sdl::Surface(png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get())));
  return bitmap.pixels.empty() ? nullptr : std::make_shared<Bitmap>(std::move(bitmap));
}

std::string Bitmap::EncodePng() const {
  // The 0 leaves the stream open, since Encode still asks for its position and closes it itself.
  return Encode(*this,
                [](SDL_Surface* from, SDL_RWops* to) { return IMG_SavePNG_RW(from, to, 0); });
}

std::string Bitmap::EncodeJpeg() const {
  return Encode(*this, [](SDL_Surface* from, SDL_RWops* to) {
    return IMG_SaveJPG_RW(from, to, 0, kJpegQuality);
  });
}

}  // namespace varnock
