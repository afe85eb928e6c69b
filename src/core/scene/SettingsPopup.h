#pragma once

#include "core/popups/SettingsScript.h"

namespace varnock {

// Hidden, above a scene's other popups and below its alert.
Ref<SettingsScript> BuildSettingsPopup(Ref<GameObject> parent, std::string name = "settingsScript");

}  // namespace varnock
