/*
 * Passes the events raised through GameAnalyticEvents on to the active providers. The first use of
 * Instance() binds the callbacks, and AddListener then fills the platform's slot or the game's
 * with a configuration and common parameters. A logged event is looked up in its slot and made
 * into a Report, which goes to the providers the event lists. An event without configuration still
 * goes out, as it was given, to the active providers.
 */
#include "analytics/dispatch/GameAnalyticsEventListener.h"

#include "analytics/config/AnalyticsSettingsManager.h"
#include "analytics/providers/Providers.h"
#include "engine/Errors.h"
#include "foundation/constants/KTConstants.h"
#include "foundation/json/Documents.h"
#include "foundation/util/Lists.h"
#include "foundation/util/Maps.h"

namespace varnock::Kestrune::Analytics {
namespace {

using Orlo::Analytics::AnalyticsSettingsManager;
using Orlo::Analytics::AnalyticsEditor::AnalyticsConfigModel;
using Orlo::Analytics::AnalyticsEditor::AnalyticsEvent;
using Orlo::Analytics::Providers::IAnalyticsProvider;
using Orlo::Analytics::Providers::Report;

// The settings are asked again on each call, so a provider switched off later is passed over. A
// throw from `action` ends the loop and reaches the caller.
template <class Action>
void ForEachActiveProvider(const Action& action) {
  for (const auto& provider : Orlo::Analytics::AnalyticsEventManager::Providers()) {
    if (AnalyticsSettingsManager::IsProviderActive(provider->ProviderName())) action(*provider);
  }
}

Report ConfiguredReport(const AnalyticsConfigModel& config, const AnalyticsEvent& event,
                        EventParameters parameters, const EventParameters& common) {
  // User properties are set for each configured event, even when they come out empty.
  JsonObject userProperties = config.GetEventParameterDict(event.UserParameters());
  if (common) DictionaryExtensions::Append(userProperties, *common);

  // Absent and empty parameters differ: std::nullopt stays absent, an empty object is replaced by
  // the configured parameters, and a filled one has them appended.
  if (parameters) {
    const JsonObject configured = config.GetEventParameterDict(event.Parameters());
    if (parameters->empty()) {
      parameters = configured;
    } else {
      DictionaryExtensions::Append(*parameters, configured);
    }
  }
  return {.eventName = event.Name(),
          .isRevenue = event.IsRevenue(),
          .eventToken = event.Token(),
          .eventParameters = std::move(parameters),
          .userParameters = std::move(userProperties)};
}

}  // namespace

GameAnalyticsEventListener& GameAnalyticsEventListener::Instance() {
  static GameAnalyticsEventListener instance;
  return instance;
}

GameAnalyticsEventListener::GameAnalyticsEventListener() {
  // The handlers are static and call Instance() only when an event is raised, so binding them here
  // does not re-enter the construction.
  GameAnalyticEvents::OnInit = HandleInit;
  GameAnalyticEvents::OnSetUserId = HandleSetUserId;
  GameAnalyticEvents::OnLogEvent = HandleLogEvent;
}

// The callbacks stay bound, because the constructor that binds them runs once per process.
void GameAnalyticsEventListener::Forget() {
  GameAnalyticsEventListener& listener = Instance();
  listener.platform_ = {};
  listener.game_ = {};
}

// Code that raises an event has to test the callback first, since calling an empty std::function
// throws.
void GameAnalyticsEventListener::RemoveListeners() {
  GameAnalyticEvents::OnInit = nullptr;
  GameAnalyticEvents::OnSetUserId = nullptr;
  GameAnalyticEvents::OnLogEvent = nullptr;
}

void GameAnalyticsEventListener::AddListener(const std::string& appCode,
                                             const std::string& productName,
                                             const EventParameters& commonEvtParams,
                                             const ParameterConverter& paramConverter) {
  Slot& slot = Instance().SlotOf(productName);
  // Replaced before the check below, so registering a product again refreshes its common
  // parameters without reading the document again.
  slot.commonParameters = commonEvtParams;
  if (slot.config && slot.config->productName == productName) return;

  const std::string documentName = productName + "/Events";
  // Covers both the reading and the building of the configuration, so an error in either does not
  // reach the caller of AddListener.
  Errors::Catch(documentName, [&] {
    if (JsonObjectPtr document = Orlo::Util::DeSerializeJsonDocFromCacheOrResource(documentName)) {
      slot.config.emplace(std::move(document), paramConverter, productName, appCode);
    }
  });
}

std::optional<std::string> GameAnalyticsEventListener::getAppCode(const std::string& productName) {
  const auto& config = Instance().SlotOf(productName).config;
  if (!config) return std::nullopt;
  return config->appCode;
}

AnalyticsEvent::Dictionary GameAnalyticsEventListener::Events() {
  const auto& config = Instance().game_.config;
  // Returned by value, so the caller's dictionary outlasts a Forget or a newly loaded game.
  return config ? config->Events() : AnalyticsEvent::Dictionary();
}

void GameAnalyticsEventListener::TriggerInitProv() {
  ForEachActiveProvider([](IAnalyticsProvider& provider) { provider.Init(); });
}

void GameAnalyticsEventListener::TriggerSetUserId(const std::string& userId) {
  ForEachActiveProvider([&](IAnalyticsProvider& provider) { provider.SetUserId(userId); });
}

void GameAnalyticsEventListener::TriggerLogEvent(bool isGame, const std::string& eventName,
                                                 const EventParameters& parameters) const {
  const Slot& slot = isGame ? game_ : platform_;
  const AnalyticsEvent* event = slot.Find(eventName);
  // The report for an event without configuration: not revenue, no token, and the parameters
  // untouched.
  Report report{.eventName = eventName, .eventParameters = parameters};
  if (event) {
    // A found event implies that slot.config is set, since Find returns null without one.
    report = ConfiguredReport(*slot.config, *event, parameters, slot.commonParameters);
  } else if (platform_.config) {
    report.userParameters = game_.commonParameters;
  }

  ForEachActiveProvider([&](IAnalyticsProvider& provider) {
    // The event's own list narrows the active providers; without an event there is no list to
    // narrow them.
    if (!event || Util::Contains(event->Providers(), provider.ProviderName())) {
      provider.LogEvent(report);
    }
  });
}

GameAnalyticsEventListener::Slot& GameAnalyticsEventListener::SlotOf(
    const std::string& productName) {
  // Each name but the platform's shares one slot, so a second game takes the first one's place
  // once its document loads.
  return productName == KTConstants::PlatformAppName ? platform_ : game_;
}

const AnalyticsEvent* GameAnalyticsEventListener::Slot::Find(const std::string& eventName) const {
  // Without a converter each event counts as not configured, even if the document lists it.
  if (!config || !config->HasConverter()) return nullptr;
  const auto found = config->Events().find(eventName);
  // The pointer leads into the slot's configuration and must not be kept once that is replaced.
  return found == config->Events().end() ? nullptr : &found->second;
}

}  // namespace varnock::Kestrune::Analytics
