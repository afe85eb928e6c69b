/*
 * Vibrates the device at once or as a turn timer passes set fractions, provided that the setting
 * is on.
 */
#include "core/device/Vibrate.h"

#include "core/profile/Settings.h"
#include "platform/Platform.h"

namespace varnock::Util {

void Vibrate() {
  if (Settings::IsVibrationOn()) platform::Get().device->Vibrate();
}

void Vibrate(float fTimer, float fMaxTimerToChaal) {
  if (!Settings::IsVibrationOn() || iVibrateIndex >= arrVibratePer.size()) return;
  // For a turn of 20, the first vibration is due at 0.4 and the second at 10.
  if (fTimer < arrVibratePer.at(iVibrateIndex) * fMaxTimerToChaal) return;
  ++iVibrateIndex;
  Vibrate();
}

}  // namespace varnock::Util
