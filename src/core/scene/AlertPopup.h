#pragma once

#include "core/popups/AlertPopupScript.h"

namespace varnock {

// Hidden, and above every other popup of the scene.
Ref<AlertPopupScript> BuildAlertPopup(Ref<GameObject> parent,
                                      std::string name = "alertPopupScript");

}  // namespace varnock
