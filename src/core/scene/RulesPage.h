#pragma once

#include "engine/GameObject.h"

namespace varnock {

inline constexpr float kRulesWidth = 580;

// The illustrated rules of the trick-taking game, hanging down from the origin of `page`.
void BuildRules(Ref<GameObject> page);

}  // namespace varnock
