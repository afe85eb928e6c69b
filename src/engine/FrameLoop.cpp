#include "engine/FrameLoop.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Scheduler.h"
#include "engine/Screen.h"
#include "engine/Stage.h"
#include "engine/Time.h"
#include "engine/Window.h"
#include "engine/widgets/TextInput.h"
#include "platform/Platform.h"

namespace varnock {
namespace {

constexpr Seconds kFrame = 1.0 / 60;
// Work often sets off more a frame or two later, so the loop does not doze off at once.
constexpr Seconds kStayAwake = 5 * kFrame;
// Components that poll, and the built-in server, are still served this often.
constexpr Seconds kLongestSleep = 0.125;

Seconds TimeToNextFrame() {
  const Seconds now = Time::Now();
  if (now - Time::LastBusy() < kStayAwake) return kFrame;
  return std::clamp(Scheduler::NextDue().value_or(now + kLongestSleep) - now, kFrame,
                    kLongestSleep);
}

}  // namespace

void RunFrameLoop(Engine& engine, Window& window,
                  const std::function<void(bool drawn)>& afterFrame) {
  const auto clock = [] { return platform::Get().clock->Monotonic(); };
  while (!engine.Finished()) {
    const Seconds began = clock();
    Screen::Resize(window.CurrentViewport());
    engine.Step();
    const bool drawn = window.Show(Stage().Draw());
    if (drawn) Time::KeepAwake();
    if (afterFrame) afterFrame(drawn);
    window.SetTextInput(static_cast<bool>(TextInput::Selected()));

    // Anything ends a long sleep, but a busy pointer must not raise the frame rate.
    Seconds until = began + TimeToNextFrame();
    do {
      for (InputEvent& event : window.WaitForEvents(std::max(0.0, until - clock()))) {
        Input::Post(std::move(event));
      }
      until = began + kFrame;
    } while (until - clock() > 0.001);
  }
}

}  // namespace varnock
