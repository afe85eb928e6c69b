/*
 * Declares the call that builds the whole Clash scene.
 */
#pragma once

#include "engine/GameObject.h"

namespace varnock {

void BuildClashScene(Ref<GameObject> root);

}  // namespace varnock
