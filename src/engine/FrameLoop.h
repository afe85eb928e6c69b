#pragma once

namespace varnock {

class Engine;
class Window;

// Steps the engine and shows its frames until the game quits. While nothing moves it sleeps.
void RunFrameLoop(Engine& engine, Window& window);

}  // namespace varnock
