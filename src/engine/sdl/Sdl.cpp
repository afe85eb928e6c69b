/*
 * Starts and stops SDL's subsystems and moves pixels between SDL surfaces and plain bitmaps.
 * Subsystem objects share one mutex, held through each start and stop. Surfaces passed in are
 * taken over and freed, while ViewOf copies nothing, so its bitmap must outlive the surface.
 */
#include "engine/sdl/Sdl.h"

#include <fmt/core.h>

#include <mutex>
#include <stdexcept>

namespace varnock::sdl {
namespace {

// SDL counts its subsystems' users without a lock of its own.
std::mutex subsystemsMutex;

}  // namespace

void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

Subsystem::Subsystem(Uint32 flag) : flag_(flag) {
  const std::lock_guard lock(subsystemsMutex);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  running_ = SDL_InitSubSystem(flag) == 0;
}

Subsystem::~Subsystem() {
  const std::lock_guard lock(subsystemsMutex);
  if (running_) SDL_QuitSubSystem(flag_);
  // Zero asks about every subsystem, so SDL itself ends with the last one running, under the same
  // lock so that none can start in between.
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

Bitmap ToBitmap(Surface surface) {
  if (surface && (surface->format->format != SDL_PIXELFORMAT_RGBA32)) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {};
  Bitmap bitmap{surface->w, surface->h, {}};
  bitmap.pixels.reserve(static_cast<std::size_t>(surface->w) * surface->h);
  const auto* bytes = static_cast<const Uint8*>(surface->pixels);
  // Rows may be padded: with a width of 3 and a pitch of 16, 12 bytes are copied and 4 skipped.
  for (int y = 0; y < surface->h; ++y, bytes += surface->pitch) {
    const auto* row = reinterpret_cast<const Bitmap::Pixel*>(bytes);
    bitmap.pixels.insert(bitmap.pixels.end(), row, row + surface->w);
  }
  return bitmap;
}

Image ToImage(Surface surface) { return ToImage(ToBitmap(std::move(surface))); }

Surface ViewOf(const Bitmap& bitmap) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Bitmap::Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
      bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace varnock::sdl
