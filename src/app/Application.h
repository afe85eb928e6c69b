#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/Options.h"
#include "engine/Engine.h"
#include "platform/Clock.h"
#include "platform/Folders.h"

namespace varnock {

class BuiltInServer;
class Window;

// The whole game but its window: the same for the player, the driver and the tests.
class Application {
 public:
  // The first frame loads the splash. Throws one line when the game cannot run here.
  Application(Options options, std::shared_ptr<platform::Clock> clock);
  ~Application();

  Engine& engine() { return *engine_; }
  // Absent when the game plays on another server.
  Ref<BuiltInServer> builtInServer() const { return builtInServer_; }

  // Called from other threads when there is work for the next frame. Set it before the first one.
  std::function<void()> wake;

 private:
  void RouteToServer();

  Options options_;
  std::optional<platform::FolderLock> lock_;
  std::optional<Engine> engine_;
  Ref<BuiltInServer> builtInServer_;
};

// Opens the game's real window and its speakers, and lets the game's threads wake the window and
// its shell reach the window's links and clipboard. `window` must outlive the game.
void OpenWindowFor(Application& game, std::unique_ptr<Window>& window);

}  // namespace varnock
