#pragma once

#include "threecard/seats/GiftScreenScript.h"

namespace varnock {

// "giftScreenScript", hidden.
Ref<GiftScreenScript> BuildGiftPanel(Ref<GameObject> root);

}  // namespace varnock
