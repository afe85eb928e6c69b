/*
 * Declares the function that builds the home screen under `root`.
 */
#pragma once

#include "engine/GameObject.h"

namespace varnock {

void BuildHomeScene(Ref<GameObject> root);

}  // namespace varnock
