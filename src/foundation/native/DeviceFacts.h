#pragma once

#include <string>

namespace varnock {
namespace Util {

std::string DeviceId();
std::string DeviceModel();
// Hours ahead of UTC, to one decimal.
double GetTimeZone();
bool CheckIfAndroidAppIsInstalled(const std::string& packageName);

}  // namespace Util

namespace Orlo::Util {

using varnock::Util::DeviceId, varnock::Util::DeviceModel, varnock::Util::GetTimeZone;

std::string DeviceName();
std::string DeviceLanguage();
inline bool IsIPhoneX() { return false; }
inline bool IsIpad() { return false; }
bool IsAppInstalled(const std::string& bundleID);

}  // namespace Orlo::Util
}  // namespace varnock
