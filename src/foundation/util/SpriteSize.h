#pragma once

#include "engine/Ref.h"

namespace varnock::Util {

// Makes the longer side of the object's sprite `iSize`, keeping its picture's proportions, and
// leaves the aspect locked to that side. Does nothing to an object without a sprite.
void SetObjectBySize(int iSize, Ref<GameObject> go);

}  // namespace varnock::Util
