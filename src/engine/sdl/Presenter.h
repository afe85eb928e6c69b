#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/Viewport.h"
#include "engine/sdl/Stamp.h"

namespace varnock::sdl {

// Puts frames into a window.
class Presenter {
 public:
  virtual ~Presenter() = default;

  // The window's size in real pixels.
  virtual Viewport Size() const = 0;
  virtual void Present(std::vector<Stamp> stamps, Viewport size) = 0;
  // The window's content, or the device's, has been lost.
  virtual void Invalidate() = 0;
};

// Null when there is no graphics card to draw with, or SDL_RENDER_DRIVER asks for software.
std::unique_ptr<Presenter> OpenGpuPresenter(SDL_Window* window);
std::unique_ptr<Presenter> OpenSoftwarePresenter(SDL_Window* window);

}  // namespace varnock::sdl
