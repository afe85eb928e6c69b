/*
 * Declares the function that builds the splash screen under `root`.
 */
#pragma once

#include "engine/GameObject.h"

namespace varnock {

void BuildSplashScene(Ref<GameObject> root);

}  // namespace varnock
