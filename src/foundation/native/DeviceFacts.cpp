#include "foundation/native/DeviceFacts.h"

#include <cmath>

#include "foundation/native/Etcetera.h"
#include "platform/Platform.h"

namespace varnock {
namespace Util {

std::string DeviceId() { return platform::Get().device->Id(); }
std::string DeviceModel() { return platform::Get().device->Info().model; }

double GetTimeZone() {
  constexpr double kSecondsPerTenthOfAnHour = 360;
  return std::round(platform::Get().clock->UtcOffsetSeconds() / kSecondsPerTenthOfAnHour) / 10;
}

bool CheckIfAndroidAppIsInstalled(const std::string& packageName) {
  return Etcetera::IsAppInstalled(packageName);
}

}  // namespace Util

namespace Orlo::Util {

std::string DeviceName() { return platform::Get().device->Info().name; }
std::string DeviceLanguage() { return platform::Get().device->Info().language; }
bool IsAppInstalled(const std::string& bundleID) { return Etcetera::IsAppInstalled(bundleID); }

}  // namespace Orlo::Util
}  // namespace varnock
