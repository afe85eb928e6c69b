#pragma once

#include "home/profile/AvatarNickNameScript.h"
#include "home/profile/PlayerProfileScript.h"

namespace varnock {

// Both are hidden to begin with.
Ref<AvatarNickNameScript> BuildFirstRunPopup(Ref<GameObject> parent);
// Together with its avatar picker.
Ref<PlayerProfileScript> BuildProfilePopup(Ref<GameObject> parent, Ref<AlertPopupScript> alert);

}  // namespace varnock
