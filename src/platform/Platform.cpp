/*
 * Builds the desktop's set of services and holds the one set that is installed, which Get hands
 * out by reference. That reference is good only until the next Install or Uninstall.
 */
#include "platform/Platform.h"

#include "platform/StandIns.h"

namespace varnock::platform {
namespace {

std::optional<Services> installed;

}  // namespace

Services Desktop(const Folders& folders, std::shared_ptr<Clock> clock, bool isServerLocal) {
  Services services{.folders = folders,
                    .settings = SettingsFile::Load(folders.config),
                    .clock = std::move(clock),
                    .device = DesktopDevice(folders.data, isServerLocal),
                    .http = DesktopHttp(),
                    .dialogs = std::make_shared<Dialogs>(),
                    .shell = std::make_shared<Shell>(),
                    .java = std::make_shared<JavaBridge>()};
  UseStandInSdks(services);
  return services;
}

void Install(Services services) {
  Uninstall();
  installed = std::move(services);
}

void Uninstall() {
  // Goes first: ending the last holder of DesktopHttp waits for its workers, and what they post
  // meanwhile is then dropped too.
  installed.reset();
  DropPosted();
}

Services& Get() {
  if (!installed) throw std::logic_error("no platform services are installed");
  return *installed;
}

}  // namespace varnock::platform
