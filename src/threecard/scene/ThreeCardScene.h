/*
 * Declares the single call that builds the three-card table under root.
 */
#pragma once

#include "engine/GameObject.h"

namespace varnock {

void BuildThreeCardScene(Ref<GameObject> root);

}  // namespace varnock
