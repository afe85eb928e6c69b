#pragma once

#include "engine/GameObject.h"

namespace varnock {

// An arc of five gold stars, about 470 wide.
void BuildRatingStars(Ref<GameObject> parent, Vec2 at);

}  // namespace varnock
