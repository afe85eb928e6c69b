#pragma once

#include <string>

#include "engine/GameObject.h"

namespace varnock {

// The copy is inactive, so none of its components wakes until it is shown.
Ref<GameObject> InstantiateHidden(const Template& recipe, Ref<GameObject> parent = {});

namespace Resources {

// Templates are code, so they are packaged by being added under a path.
void AddTemplate(const std::string& path, Template recipe);
// An empty one when there is none.
Template LoadTemplate(const std::string& path);

}  // namespace Resources
}  // namespace varnock
