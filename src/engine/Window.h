#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Viewport.h"

namespace varnock {

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };

// What the player did. Positions are in the screen's units.
struct InputEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    Key,
    Text,
    Background,
    Foreground,
    Close
  };

  Kind kind;
  Vec2 position;    // pointer and wheel
  float wheel = 0;  // notches, positive away from the player
  Key key = Key::Back;
  std::string text;  // typed or pasted, UTF-8
};

// The game's real window.
class Window {
 public:
  // Opens as large as the display allows. Throws, with one clear line, when there is no display.
  // From then on SIGTERM and SIGINT arrive as Close.
  static std::unique_ptr<Window> Open(const std::string& title, const std::string& iconPicture);
  virtual ~Window() = default;

  virtual Viewport CurrentViewport() const = 0;
  // Sleeps until something happens, Wake is called or `timeout` is over.
  virtual std::vector<InputEvent> WaitForEvents(Seconds timeout) = 0;
  // May be called from any thread.
  virtual void Wake() = 0;
  // Draws only when the frame differs from what the window shows, and tells whether it did.
  virtual bool Show(const DrawList& frame) = 0;

  virtual void SetTextInput(bool on) = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  virtual bool OpenUrl(const std::string& url) = 0;
};

// Draws a frame with the window's own code, but into memory.
Bitmap RenderFrame(const DrawList& frame, Viewport viewport);

}  // namespace varnock
