#include "support/CleanSlate.h"

#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/sdl/KeptPictures.h"
#include "foundation/broker/MessageBroker.h"
#include "foundation/models/BaseConfig.h"
#include "foundation/native/Etcetera.h"
#include "foundation/network/Reachability.h"
#include "foundation/network/Requests.h"
#include "foundation/storage/LocalStorage.h"
#include "foundation/storage/PathHolder.h"

namespace varnock::test {

void ResetProcessState() {
  // The engine's.
  Input::Forget();
  Preferences::Forget();
  sdl::KeptPictures::StopKeeping();
  // The foundation's.
  Orlo::MessageBroker::UnSubscribeAll();
  Orlo::Core::BaseConfigManager::ForgetAll();
  LocalStorage::CloseAll();
  PathHolder::Forget();
  Etcetera::Forget();
  Util::IsInternetReachable(true);
  Util::ForgetRequestNumbers();
}

}  // namespace varnock::test
