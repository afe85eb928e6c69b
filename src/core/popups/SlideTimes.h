#pragma once

#include "engine/Math.h"

namespace varnock {

// Of the panels that rise from the bottom of a table.
inline constexpr Seconds kSlideInTime = 0.2;
inline constexpr Seconds kSlideOutTime = 0.08;

}  // namespace varnock
