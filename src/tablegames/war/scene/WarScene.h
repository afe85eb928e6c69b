/*
 * Declares the one call that builds War's scene under a root.
 */
#pragma once

#include "engine/GameObject.h"

namespace varnock {

void BuildWarScene(Ref<GameObject> root);

}  // namespace varnock
