#pragma once

#include <functional>

namespace varnock {

class Engine;
class Window;

// Steps the engine and shows its frames until the game quits. While nothing moves it sleeps.
// `afterFrame`, when set, hears after each frame whether it was drawn.
void RunFrameLoop(Engine& engine, Window& window,
                  const std::function<void(bool drawn)>& afterFrame = {});

}  // namespace varnock
