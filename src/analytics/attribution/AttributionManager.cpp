/*
 * Keeps the manager across scene changes and asks the device for its advertising id, which a
 * callback stores.
 */
#include "analytics/attribution/AttributionManager.h"

#include "platform/Platform.h"

namespace varnock::Kestrune::Core {

void AttributionManager::Awake() {
  KeepAcrossScenes(this);
  platform::Get().device->RequestAdvertisingId(
      WhileAlive(this, [this](const std::string& id) { AdvertisingId = id; }));
}

}  // namespace varnock::Kestrune::Core
