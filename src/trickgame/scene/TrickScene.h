/*
 * Declares the function that fills a root with the trick-taking table.
 */
#pragma once

#include "engine/GameObject.h"

namespace varnock {

void BuildTrickScene(Ref<GameObject> root);

}  // namespace varnock
