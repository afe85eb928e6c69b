#include <cstdio>

#include "app/Application.h"
#include "engine/Audio.h"
#include "engine/FrameLoop.h"
#include "engine/Window.h"
#include "platform/Platform.h"

using namespace varnock;

int main(int argc, char** argv) try {
  const std::optional<Options> options = ParseOptions(argc, argv, Program::Game);
  if (!options) return 0;

  // The window outlives the game, whose threads wake it, but opens only once the game can run.
  std::unique_ptr<Window> window;
  Application game(*options, std::make_shared<platform::SystemClock>());
  window = Window::Open("Varnock", "AppIcon");
  AudioSource::UseSpeakers(OpenSpeakers());

  game.wake = [&window] { window->Wake(); };
  platform::Shell& shell = *platform::Get().shell;
  shell.openUrl = [&window](const std::string& url) { return window->OpenUrl(url); };
  shell.copyToClipboard = [&window](const std::string& text) { window->SetClipboard(text); };

  RunFrameLoop(game.engine(), *window);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "varnock: %s\n", error.what());
  return 1;
}
