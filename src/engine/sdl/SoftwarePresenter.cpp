/*
 * Shows frames by copying pixels from a canvas in memory into the window's own surface. Present
 * lets the canvas work out which boxes changed, copies just those and hands the same boxes to SDL.
 * After Invalidate, and for the first frame, the whole canvas is copied instead.
 */
#include <utility>

#include "engine/sdl/Canvas.h"
#include "engine/sdl/Presenter.h"
#include "engine/sdl/Sdl.h"

namespace varnock::sdl {
namespace {

class SoftwarePresenter final : public Presenter {
 public:
  explicit SoftwarePresenter(SDL_Window* window) : window_(window) {
    // X11 takes pixels as they are. Left to itself, SDL would load OpenGL to hand them over.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
      // Has to come before the first SDL_GetWindowSurface, which is when SDL chooses how to reach
      // the window.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!SDL_GetWindowSurface(window)) Fail("cannot draw in the window");
  }

  Viewport Size() const override {
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    return surface ? Viewport{surface->w, surface->h} : Viewport{};
  }

  void Present(std::vector<Stamp> stamps, Viewport size) override {
    // Asked for anew each time, since resizing the window makes the old surface invalid.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    // Leaves before the canvas updates and lost_ is cleared, so a later frame still brings these
    // changes.
    if (!surface) return;
    std::vector<Box> damage = canvas_.Update(std::move(stamps), size.width, size.height);
    if (std::exchange(lost_, false)) damage = {canvas_.Pixels().Bounds()};
    std::vector<SDL_Rect> rects;
    for (Box box : damage) {
      box = Intersection(box, {0, 0, surface->w, surface->h});
      if (box.Empty()) continue;
      Copy(box, *surface);
      rects.push_back(ToSdl(box));
    }
    if (rects.empty()) return;
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  }

  void Invalidate() override { lost_ = true; }

 private:
  void Copy(Box box, SDL_Surface& surface) const {
    const Image& image = canvas_.Pixels();
    // With a pitch of 3200 and 4 bytes per pixel, top 2 and left 10 give 2 * 3200 + 10 * 4 = 6440.
    const std::ptrdiff_t offset =
        box.top * surface.pitch + box.left * surface.format->BytesPerPixel;
    SDL_ConvertPixels(box.Width(), box.Height(), SDL_PIXELFORMAT_XRGB8888,
                      image.Row(box.top) + box.left, image.width * static_cast<int>(sizeof(Pixel)),
                      surface.format->format, static_cast<Uint8*>(surface.pixels) + offset,
                      surface.pitch);
  }

  SDL_Window* window_;
  Canvas canvas_;
  bool lost_ = true;
};

}  // namespace

std::unique_ptr<Presenter> OpenSoftwarePresenter(SDL_Window* window) {
  return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace varnock::sdl
