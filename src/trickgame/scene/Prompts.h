#pragma once

#include "trickgame/screens/VN_RateUsPopup.h"

namespace varnock {

// Above the other popups of its scene, and below the alert.
inline constexpr int kPromptDepth = 400;

// Furnishes an object, which its owner then hides, as the quit prompt.
Template QuitPromptTemplate();
Ref<VN_RateUsPopup> BuildRateUsPopup(Ref<GameObject> parent, std::string name = "rateUsPopup");

}  // namespace varnock
