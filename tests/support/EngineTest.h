#pragma once

#include "engine/Random.h"
#include "platform/Platform.h"
#include "support/DrivenTest.h"

namespace varnock::test {

// A running engine with no scene, on the desktop's services in a folder of its own.
class EngineTest : public DrivenTest {
 protected:
  EngineTest() {
    platform::Install(platform::Desktop(platform::ResolveFolders(folder.Path()), clock));
    Random::Seed(1);
    Attach(engine.emplace());
  }

  void TearDown() override {
    engine.reset();
    platform::Uninstall();
    DrivenTest::TearDown();
  }

  std::optional<Engine> engine;
};

}  // namespace varnock::test
