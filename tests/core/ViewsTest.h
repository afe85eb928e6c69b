#pragma once

#include "support/GameTest.h"

namespace varnock::test {

// The game in an empty scene, for a test that builds the view it needs under `root`.
class ViewsTest : public GameTest {
 protected:
  void SetUp() override {
    LaunchScripted();
    Open(kEmptyScene);
    root = GameObject::Create("Views");
  }

  Ref<GameObject> root;
};

}  // namespace varnock::test
