/*
 * Collects the user's name, the time, the version and the device's details into a text and opens
 * the e-mail composer with it.
 */
#include "core/device/SupportRequest.h"

#include <fmt/chrono.h>

#include "core/profile/PlayerProfile.h"
#include "core/profile/Settings.h"
#include "foundation/native/Etcetera.h"
#include "platform/Platform.h"

namespace varnock::Etcetera {

void SendSupportRequest() {
  platform::Device& device = *platform::Get().device;
  const platform::DeviceInfo info = device.Info();
  // gmtime breaks the time down in UTC, as the label in the text says, whatever the device's time
  // zone.
  const std::tm now = fmt::gmtime(static_cast<std::time_t>(platform::Get().clock->UtcSeconds()));
  // The arguments fill the braces in order, so a new line in the text needs its argument at the
  // same position. Version 1.2 with build 34 reads "V 1.2#34".
  const std::string body = fmt::format(
      "\n\nThe following is some diagnostic information for us to better assist you.\n"
      "User Name: {}\n"
      "UTC TIME : {:%Y-%m-%d %H:%M:%S}\n"
      "Game : Varnock\n"
      "Version : V {}#{}\n"
      "Device Model : {}\n"
      "Did : {}\n"
      "Graphics Memory Size : {}\n"
      "Operating System : {}\n"
      "System Memory Size : {}",
      PlayerProfile::Username(), now, Settings::APP_VERSION(), Settings::BUILD_VERSION(),
      info.model, device.Id(), info.graphicsMemoryMb, info.operatingSystem, info.systemMemoryMb);
  ShowEmailCompose(platform::Setting("supportEmail"), "[Android] Varnock Support", body, false);
}

}  // namespace varnock::Etcetera
