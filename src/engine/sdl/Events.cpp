/*
 * Turns SDL's events into the engine's input events, and quit signals into SDL events. A signal
 * handler only posts to a semaphore; the relay thread wakes, pushes SDL_QUIT, and Translate makes
 * a Close of it. The semaphore is shared by the whole file, so only one QuitOnSignal may live at a
 * time.
 */
#include "engine/sdl/Events.h"

#include <semaphore.h>

#include <csignal>

#include "engine/sdl/Sdl.h"

namespace varnock::sdl {
namespace {

using Kind = InputEvent::Kind;

// Posting to a semaphore is one of the few things that a signal handler may do.
sem_t signalled;

void HandleQuitSignals(void (*handler)(int)) {
  for (const int number : {SIGTERM, SIGINT}) std::signal(number, handler);
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return std::nullopt;
  }
}

std::optional<InputEvent> Paste() {
  const Owned<char, SDL_free> text(SDL_GetClipboardText());
  if (!text || *text == '\0') return std::nullopt;
  return InputEvent{.kind = Kind::Text, .text = text.get()};
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
  if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) return Paste();
  const std::optional<Key> key = KeyOf(event.keysym.sym);
  // Holding down Back or Enter counts as one press, while the other keys, such as Backspace and
  // the arrows, repeat.
  if (!key || (event.repeat && (key == Key::Back || key == Key::Enter))) return std::nullopt;
  return InputEvent{.kind = Kind::Key, .key = *key};
}

}  // namespace

std::optional<InputEvent> Translate(const SDL_Event& event, Viewport viewport,
                                    float pixelsPerPoint) {
  // The mouse is reported in points but the viewport works in pixels: at 2 pixels per point, (100,
  // 50) becomes (200, 100) before it is turned into units.
  const auto at = [&](int x, int y) { return viewport.ToUnits(Vec2(x, y) * pixelsPerPoint); };
  switch (event.type) {
    case SDL_QUIT: return InputEvent{Kind::Close};
    case SDL_MOUSEMOTION: return InputEvent{Kind::PointerMove, at(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                        at(event.button.x, event.button.y)};
    case SDL_MOUSEWHEEL:
      return InputEvent{Kind::Wheel, at(event.wheel.mouseX, event.wheel.mouseY),
                        event.wheel.preciseY};
    case SDL_KEYDOWN: return TranslateKey(event.key);
    case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
    default: return std::nullopt;
  }
}

QuitOnSignal::QuitOnSignal() {
  // The semaphore has to exist before a handler can post to it or the relay can wait on it.
  sem_init(&signalled, 0, 0);
  HandleQuitSignals([](int) { sem_post(&signalled); });
  relay_ = std::jthread([](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      // An interrupted wait returns nonzero and is simply begun again. The post that comes with a
      // stop request must not be taken for a signal, so it pushes nothing.
      if (sem_wait(&signalled) != 0 || stop.stop_requested()) continue;
      SDL_Event quit{.type = SDL_QUIT};
      SDL_PushEvent(&quit);
    }
  });
}

QuitOnSignal::~QuitOnSignal() {
  HandleQuitSignals(SIG_DFL);
  // The stop is requested before the post; the other way round, the relay could use up the post,
  // see no stop and wait for ever, and the join in the jthread's destructor would hang.
  relay_.request_stop();
  sem_post(&signalled);
}

}  // namespace varnock::sdl
