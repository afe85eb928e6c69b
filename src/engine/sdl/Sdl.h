#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

#include "engine/sdl/Image.h"

namespace varnock::sdl {

template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Throws `what`, followed by SDL's reason.
[[noreturn]] void Fail(std::string_view what);

// Keeps one of SDL's subsystems running. Any thread may hold one.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag);
  ~Subsystem();
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

  bool IsRunning() const { return running_; }

 private:
  Uint32 flag_;
  bool running_;
};

// Both are empty for a null surface.
Bitmap ToBitmap(Surface surface);
Image ToImage(Surface surface);
// The surface borrows the bitmap's pixels, and is for reading only.
Surface ViewOf(const Bitmap& bitmap);

inline SDL_Rect ToSdl(Box box) { return {box.left, box.top, box.Width(), box.Height()}; }

}  // namespace varnock::sdl
