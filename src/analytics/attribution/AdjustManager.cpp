/*
 * Serves static calls through one shared manager that holds three callback lists. Init and
 * AddListeners reach it through Instance, which creates it when there is none, while
 * RemoveListeners works only on the stored reference. The key and the event tokens are read from
 * the platform settings at each call, so no copy is held here.
 */
#include "analytics/attribution/AdjustManager.h"

#include <fmt/core.h>

#include "engine/Singleton.h"
#include "platform/Platform.h"

namespace varnock::Kestrune::Core {

std::string AdjustManager::AdjustAPIKey() { return platform::Setting("adjustApiKey"); }

std::string AdjustManager::ADJUST_PURCHASE_EVENT_TOKEN() {
  return platform::Setting("adjustPurchaseEventToken");
}

std::string AdjustManager::ADJUST_ROUND_END_EVENT_TOKEN() {
  return platform::Setting("adjustRoundEndEventToken");
}

Ref<AdjustManager> AdjustManager::Instance() { return FindOrCreate(instance_, "AdjustManager"); }

void AdjustManager::Init(const Listeners& listeners) {
  // Only Init raises this flag; AddListeners on its own creates the manager but leaves it marked
  // as not initialized.
  Instance()->IsInitialized = true;
  AddListeners(listeners);
}

void AdjustManager::AddListeners(const Listeners& listeners) {
  const Ref<AdjustManager> manager = Instance();
  manager->OnAdjustAttrChanged.Add(listeners.onAdjAttrChanged);
  manager->OnAdjustEvtLogged.Add(listeners.onEvtLogged);
  manager->OnAdjustRevEvtLogged.Add(listeners.onRevEvtLogged);
}

void AdjustManager::RemoveListeners(const Listeners& listeners) {
  // Listeners leave while the game ends, when the manager must not be made anew.
  if (!instance_) return;
  instance_->OnAdjustAttrChanged.Remove(listeners.onAdjAttrChanged);
  instance_->OnAdjustEvtLogged.Remove(listeners.onEvtLogged);
  instance_->OnAdjustRevEvtLogged.Remove(listeners.onRevEvtLogged);
}

std::string AdjustManager::AdjParameter(const std::string& baseParam) {
  // The game code goes in front: a baseParam of "level" gives "kest_level".
  return fmt::format("{}_{}", GAME_CODE, baseParam);
}

void AdjustManager::Log(const JsonValue& message) {
  fmt::print(stderr, "{}\n", message.ToString());
}

}  // namespace varnock::Kestrune::Core
