/*
 * Has each layer drop its own process-wide state, from the engine up to the game, and keeps
 * nothing itself. Whatever new state outlives a test needs a line here, or the next test starts
 * with what the last one left.
 */
#include "support/CleanSlate.h"

#include "analytics/dispatch/GameAnalyticsManager.h"
#include "core/device/Vibrate.h"
#include "core/profile/PlayerProfile.h"
#include "core/profile/Settings.h"
#include "core/push/PushNotificationManager.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/sdl/KeptPictures.h"
#include "foundation/broker/MessageBroker.h"
#include "foundation/models/BaseConfig.h"
#include "foundation/native/Etcetera.h"
#include "foundation/native/Permissions.h"
#include "foundation/network/Reachability.h"
#include "foundation/network/Requests.h"
#include "foundation/storage/LocalStorage.h"
#include "foundation/storage/PathHolder.h"
#include "threecard/model/Slots.h"

namespace varnock::test {

void ResetProcessState() {
  // The engine's.
  Time::Forget();
  Input::Forget();
  Preferences::Forget();
  sdl::KeptPictures::StopKeeping();
  // The foundation's.
  Orlo::MessageBroker::UnSubscribeAll();
  Orlo::Core::BaseConfigManager::ForgetAll();
  LocalStorage::CloseAll();
  PathHolder::Forget();
  Etcetera::Forget();
  Etcetera::Permissions::Forget();
  // With an argument this sets the remembered answer instead of asking for it, so a test that went
  // offline does not leave the next one there.
  Util::IsInternetReachable(true);
  Util::ForgetRequestNumbers();
  // The analytics', and the game's.
  Kestrune::Analytics::GameAnalyticsManager::Forget();
  PushNotificationManager::Forget();
  Settings::ForgetSession();
  PlayerProfile::ForgetSession();
  Constant::ForgetSlots();
  Util::iVibrateIndex = 0;
}

}  // namespace varnock::test
