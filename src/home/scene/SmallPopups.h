#pragma once

#include "home/popups/FreeGiftScript.h"
#include "home/popups/ShareScript.h"
#include "home/popups/WelComeTutorialScript.h"

namespace varnock {

// The two popups are hidden to begin with.
Ref<WelComeTutorialScript> BuildWelcomePrompt(Ref<GameObject> parent);
Ref<FreeGiftScript> BuildFreeGiftPopup(Ref<GameObject> parent);
Ref<ShareScript> BuildShareButton(Ref<GameObject> parent, Vec2 at);

}  // namespace varnock
