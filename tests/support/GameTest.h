#pragma once

#include "app/Application.h"
#include "support/DrivenTest.h"

namespace varnock::test {

// The whole game, as a player meets it.
class GameTest : public DrivenTest {
 protected:
  // Starts the game, whose first frame will load the splash.
  void Launch(Options options = {}) {
    options.dataDir = options.dataDir.value_or(folder.Path());
    options.seed = options.seed.value_or(1);
    Attach(game.emplace(std::move(options), clock).engine());
  }

  void TearDown() override {
    if (game) Quit();
    game.reset();
    DrivenTest::TearDown();
  }

  std::optional<Application> game;
};

}  // namespace varnock::test
