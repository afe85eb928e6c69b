#pragma once

#include <SDL.h>

#include <optional>
#include <thread>

#include "engine/Window.h"

namespace varnock::sdl {

// What the player meant by a mouse, key or text event, if anything; a finger arrives as a mouse.
// `pixelsPerPoint` is above 1 on a high-density display.
std::optional<InputEvent> Translate(const SDL_Event& event, Viewport viewport,
                                    float pixelsPerPoint);

// While it lives, SIGTERM and SIGINT arrive as SDL_QUIT. SDL's own handlers would not wake the
// window when the signal lands on another thread.
class QuitOnSignal {
 public:
  QuitOnSignal();
  ~QuitOnSignal();

 private:
  std::jthread relay_;
};

}  // namespace varnock::sdl
