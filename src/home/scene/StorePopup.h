#pragma once

#include "home/store/StoreScript.h"

namespace varnock {

// Hidden; the back key closes it.
Ref<StoreScript> BuildStorePopup(Ref<GameObject> parent, std::string name = "storeScript");

}  // namespace varnock
