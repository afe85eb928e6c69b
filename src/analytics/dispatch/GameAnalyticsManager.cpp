/*
 * Gives the rest of the program plain functions for starting analytics, registering products and
 * logging events. Apart from IsInitialized and Forget, each function runs Init first, directly or
 * through another overload, then calls the listener or one of its callbacks. The overloads without
 * a product name fill in the platform's.
 */
#include "analytics/dispatch/GameAnalyticsManager.h"

#include <utility>

#include "analytics/counters/AnalyticsParameterTracking.h"
#include "analytics/dispatch/GameAnalyticsEventListener.h"
#include "analytics/providers/Providers.h"
#include "foundation/constants/KTConstants.h"

namespace varnock::Kestrune::Analytics::GameAnalyticsManager {
namespace {

using KTConstants::PlatformAppName;

bool isInitialized = false;

}  // namespace

bool IsInitialized() { return isInitialized; }

void Init() {
  // The flag is set before the providers start, so a call made during the start does not start
  // them twice. It also stays set when a provider throws.
  if (std::exchange(isInitialized, true)) return;
  // Must come before OnInit is tested, because creating the listener is what binds it.
  GameAnalyticsEventListener::Initialize();
  if (GameAnalyticEvents::OnInit) GameAnalyticEvents::OnInit();
}

void Forget() {
  // With the flag down, the next call runs Init again, which builds and starts new providers.
  isInitialized = false;
  GameAnalyticsEventListener::Forget();
  Orlo::Analytics::AnalyticsEventManager::ForgetProviders();
  AnalyticsParameterTracking::SessionSrc.reset();
  AnalyticsParameterTracking::SessionSrcNotifId.reset();
}

void InitGame(const std::string& appCode, const std::string& productName,
              const ParameterConverter& paramConverter, const EventParameters& commonEvtParams) {
  Init();
  GameAnalyticsEventListener::AddListener(appCode, productName, commonEvtParams, paramConverter);
}

void SetUserId(const std::string& userId) {
  Init();
  if (GameAnalyticEvents::OnSetUserId) GameAnalyticEvents::OnSetUserId(userId);
}

void LogEvent(const std::string& productName, const std::string& eventName,
              const EventParameters& eventParameters) {
  Init();
  if (!GameAnalyticEvents::OnLogEvent) return;
  // The product name goes no further than this comparison; the listener learns only whether the
  // event is a game's.
  GameAnalyticEvents::OnLogEvent(productName != PlatformAppName, eventName, eventParameters);
}

void LogEvent(const std::string& productName, const std::string& eventName, const std::string& key,
              const std::string& value) {
  // This object is never empty, so configured parameters are added to the pair and do not replace
  // it.
  LogEvent(productName, eventName, JsonObject{{key, value}});
}

Orlo::Analytics::AnalyticsEditor::AnalyticsEvent::Dictionary EVENTS() {
  Init();
  return GameAnalyticsEventListener::Events();
}

void InitGame(const std::string& appCode, const ParameterConverter& paramConverter,
              const EventParameters& commonEvtParams) {
  InitGame(appCode, PlatformAppName, paramConverter, commonEvtParams);
}

void LogAnalyticsEvent(const std::string& eventName, const EventParameters& eventParameters) {
  LogEvent(PlatformAppName, eventName, eventParameters);
}

void LogAnalyticsEvent(const std::string& eventName, const std::string& key,
                       const std::string& value) {
  LogEvent(PlatformAppName, eventName, key, value);
}

}  // namespace varnock::Kestrune::Analytics::GameAnalyticsManager
