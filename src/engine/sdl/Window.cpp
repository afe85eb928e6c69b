#include "engine/Window.h"

#include <cmath>
#include <thread>

#include "engine/Atlas.h"
#include "engine/sdl/Events.h"
#include "engine/sdl/Picture.h"
#include "engine/sdl/Presenter.h"
#include "engine/sdl/Sdl.h"
#include "engine/sdl/Stamper.h"

namespace varnock {
namespace sdl {
namespace {

using NativeWindow = Owned<SDL_Window, SDL_DestroyWindow>;

constexpr int kIconSide = 128;
constexpr Vec2 kSmallestWindow = kDesignSize / 4;
constexpr int kTitleBarAllowance = 48;
constexpr Seconds kLongestSleep = 3600;
// A frame with drafts in it is drawn again, sharp, once it has stood this long.
constexpr Uint64 kSettleMilliseconds = 80;

void SetHints() {
  // Left to choose, SDL would settle for a window that nobody can see.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

NativeWindow OpenNativeWindow(const std::string& title) {
  Vec2 size = kDesignSize;
  if (SDL_Rect display; SDL_GetDisplayUsableBounds(0, &display) == 0) {
    // A display that is just the design's height keeps it: nothing is sharper than 1 to 1.
    const int height = display.h == size.y ? display.h : display.h - kTitleBarAllowance;
    size = size * Viewport{display.w, height}.PixelsPerUnit();
  }
  NativeWindow window(SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Snap(size.x), Snap(size.y),
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window) Fail("cannot open a window");
  SDL_SetWindowMinimumSize(window.get(), Snap(kSmallestWindow.x), Snap(kSmallestWindow.y));
  return window;
}

class SdlWindow final : public Window {
 public:
  SdlWindow(const std::string& title, const std::string& iconPicture) {
    if (!video_.IsRunning()) Fail("there is no display to open a window on");
    window_ = OpenNativeWindow(title);
    presenter_ = OpenGpuPresenter(window_.get());
    if (!presenter_) presenter_ = OpenSoftwarePresenter(window_.get());
    if (const BitmapPtr icon = Atlas::Rasterise(iconPicture, kIconSide, kIconSide)) {
      SDL_SetWindowIcon(window_.get(), ViewOf(*icon).get());
    }
    SDL_ShowWindow(window_.get());
    // The first picture handed to the display takes a while, so the window's setup pays for it.
    const Viewport viewport = CurrentViewport();
    presenter_->Present(
        {{.tint = PixelOf(kMarginColor), .box = {0, 0, viewport.width, viewport.height}}},
        viewport);
    SDL_StopTextInput();
    stamper_.WhenHeldFrameReady([this] { Wake(); });
  }

  Viewport CurrentViewport() const override {
    const Viewport size = presenter_->Size();
    return {std::max(1, size.width), std::max(1, size.height)};
  }

  std::vector<InputEvent> WaitForEvents(Seconds timeout) override {
    const Seconds limited = timeout > 0 ? std::min(timeout, kLongestSleep) : 0;
    const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(std::ceil(limited * 1000));
    std::vector<InputEvent> events;
    SDL_Event event;
    bool woken = false;
    if (const Uint64 settled = drawnAt_ + kSettleMilliseconds; HasDrafts() && settled < deadline) {
      woken = WaitUntil(settled, event);
      if (!woken) Draw(Stamper::Quality::Final);
    }
    for (woken = woken || WaitUntil(deadline, event); woken; woken = SDL_PollEvent(&event)) {
      if (auto input = Handle(event)) events.push_back(*std::move(input));
    }
    // The caller may see no reason to show a frame, but the window must not be left blank. A frame
    // held for its pictures waits for the next Show, which comes soon: the helpers wake the loop.
    if (stale_ && !held_ && drawnFor_ == CurrentViewport()) Draw(Stamper::Quality::AllowDrafts);
    return events;
  }

  void Wake() override {
    SDL_Event wake{.type = SDL_USEREVENT};
    SDL_PushEvent(&wake);
  }

  bool Show(const DrawList& frame) override {
    if (frame != frame_) {
      frame_ = frame;
      stale_ = true;
    }
    if (stale_ || drawnFor_ != CurrentViewport()) return Draw(Stamper::Quality::AllowDrafts);
    if (HasDrafts() && SDL_GetTicks64() >= drawnAt_ + kSettleMilliseconds) {
      Draw(Stamper::Quality::Final);
    }
    return false;
  }

  void SetTextInput(bool on) override {
    if (on == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    on ? SDL_StartTextInput() : SDL_StopTextInput();
  }

  void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
  bool OpenUrl(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }

 private:
  static bool WaitUntil(Uint64 deadline, SDL_Event& event) {
    const Uint64 now = SDL_GetTicks64();
    return SDL_WaitEventTimeout(&event, deadline > now ? static_cast<int>(deadline - now) : 0);
  }

  bool HasDrafts() const { return !minimised_ && stamper_.HasDrafts(); }

  bool Draw(Stamper::Quality quality) {
    if (minimised_) return false;
    const Viewport viewport = CurrentViewport();
    // A frame is held only while the last one is still on the screen, or before the first.
    const bool mayHold = !drawnFor_ || (drawnFor_ == viewport && !damaged_);
    std::optional<std::vector<Stamp>> stamps =
        mayHold ? stamper_.PrepareOrHold(frame_, viewport, quality)
                : stamper_.Prepare(frame_, viewport, quality);
    held_ = !stamps;
    if (held_) return false;
    stale_ = damaged_ = false;
    drawnFor_ = viewport;
    presenter_->Present(*std::move(stamps), viewport);
    drawnAt_ = SDL_GetTicks64();
    // Once the first frame is up, the other scenes' backdrops are drawn while the game waits.
    if (!drawingAhead_.joinable() && std::thread::hardware_concurrency() > 1) {
      drawingAhead_ = std::jthread(KeepBackdropsAhead, viewport.PixelsPerUnit());
    }
    return true;
  }

  void Invalidate() {
    presenter_->Invalidate();
    stale_ = damaged_ = true;
  }

  std::optional<InputEvent> Handle(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) return Handle(event.window);
    if (event.type == SDL_RENDER_DEVICE_RESET) Invalidate();
    int widthInPoints = 1;
    SDL_GetWindowSize(window_.get(), &widthInPoints, nullptr);
    const Viewport viewport = CurrentViewport();
    return Translate(event, viewport, static_cast<float>(viewport.width) / widthInPoints);
  }

  std::optional<InputEvent> Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED: Invalidate(); return std::nullopt;
      case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: return SetMinimised(false);
      default: return std::nullopt;
    }
  }

  std::optional<InputEvent> SetMinimised(bool minimised) {
    if (std::exchange(minimised_, minimised) == minimised) return std::nullopt;
    Invalidate();
    return InputEvent{minimised ? InputEvent::Kind::Background : InputEvent::Kind::Foreground};
  }

  Subsystem video_{SDL_INIT_VIDEO};
  QuitOnSignal quitOnSignal_;
  NativeWindow window_;
  std::unique_ptr<Presenter> presenter_;
  Stamper stamper_;

  std::jthread drawingAhead_;  // ends before the stamper goes

  DrawList frame_;
  std::optional<Viewport> drawnFor_;
  Uint64 drawnAt_ = 0;
  bool stale_ = true;     // the window does not show `frame_`
  bool held_ = false;     // until its new pictures are drawn
  bool damaged_ = false;  // the window may have lost the last frame
  bool minimised_ = false;
};

}  // namespace
}  // namespace sdl

std::unique_ptr<Window> Window::Open(const std::string& title, const std::string& iconPicture) {
  sdl::SetHints();
  return std::make_unique<sdl::SdlWindow>(title, iconPicture);
}

}  // namespace varnock
