#pragma once

#include "engine/GameObject.h"

namespace varnock {

enum class BackKeyUse {
  ClosesPopups,
  ReadByScene,  // For a scene whose own code answers the key.
};

// Adds what every scene needs: the initializer of the connector and the application object, and
// the back-key manager. A builder calls it first, so that they exist when the rest awakes.
void AddStartupObjects(Ref<GameObject> root, BackKeyUse backKey = BackKeyUse::ClosesPopups);

}  // namespace varnock
