#pragma once

#include <array>
#include <cstddef>

namespace varnock::Util {

// The fractions of a turn at which the device vibrates.
inline constexpr std::array<float, 2> arrVibratePer = {0.02F, 0.5F};
// The next of them. A turn timer sets it to 0 when it starts and when it stops.
inline std::size_t iVibrateIndex = 0;

// Both stay still while vibration is switched off.
void Vibrate();
// For a running turn timer: vibrates once as `fTimer` passes each fraction of the turn.
void Vibrate(float fTimer, float fMaxTimerToChaal);

}  // namespace varnock::Util
