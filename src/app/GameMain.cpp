#include <cstdio>

#include "app/Application.h"
#include "engine/FrameLoop.h"
#include "engine/Window.h"

using namespace varnock;

int main(int argc, char** argv) try {
  const std::optional<Options> options = ParseOptions(argc, argv, Program::Game);
  if (!options) return 0;

  // The window outlives the game, whose threads wake it, but opens only once the game can run.
  std::unique_ptr<Window> window;
  Application game(*options, std::make_shared<platform::SystemClock>());
  OpenWindowFor(game, window);
  RunFrameLoop(game.engine(), *window);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "varnock: %s\n", error.what());
  return 1;
}
