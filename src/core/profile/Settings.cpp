/*
 * Answers version queries and resets the session settings.
 */
#include "core/profile/Settings.h"

#include "core/startup/GameConfig.h"
#include "foundation/native/Etcetera.h"

namespace varnock::Settings {

std::string APP_VERSION() {
  const std::string installed = Etcetera::GetBundleVersion();
  // An empty name means that no package version was found, and the built-in one is used.
  // BUILD_VERSION treats code 0 the same way.
  return installed.empty() ? GameConfig::BundleVersion : installed;
}

std::string BUILD_VERSION() {
  const int installed = Etcetera::GetBundleVersionCode();
  return std::to_string(installed == 0 ? GameConfig::BundleVersionCode : installed);
}

void ForgetSession() {
  ChipBaseDeapth = 5;
  sessionStartTime = 0;
  IsComingFromHome = false;
  ReasonString.reset();
  isAutoJoinMode = false;
  isPrivate = false;
  isAppInBgToInvite = false;
  // Resets to a present but blank request with mode -1, not to an empty optional, matching the
  // header's initializer.
  autoJoinData = Constant::AutoJoinData();
  arrChat.clear();
  iClashPlayerCardDepth = 20;
}

}  // namespace varnock::Settings
