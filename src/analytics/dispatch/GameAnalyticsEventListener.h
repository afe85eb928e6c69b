#pragma once

#include <functional>
#include <optional>
#include <string>

#include "analytics/Parameters.h"
#include "analytics/config/AnalyticsConfigModel.h"

namespace varnock::Kestrune::Analytics {

// What the facade raises. Each is empty while the listener is not subscribed.
namespace GameAnalyticEvents {
inline std::function<void()> OnInit;
inline std::function<void(bool isGame, const std::string& eventName, const EventParameters&)>
    OnLogEvent;
inline std::function<void(const std::string& userId)> OnSetUserId;
}  // namespace GameAnalyticEvents

// Shapes each event by its product's configuration and hands it to the providers. It holds one
// configuration for the platform and one for a game.
class GameAnalyticsEventListener {
 public:
  using AnalyticsEvent = Orlo::Analytics::AnalyticsEditor::AnalyticsEvent;

  // Subscribes to GameAnalyticEvents when first used.
  static GameAnalyticsEventListener& Instance();
  static void Initialize() { Instance(); }
  static void UnRegisterGameEventListener() { Instance().RemoveListeners(); }
  // Drops both configurations. For tests, which run many games in one.
  static void Forget();

  // Reads "<productName>/Events" unless that product is registered already. When the document is
  // missing or damaged, the configuration held before stays.
  static void AddListener(const std::string& appCode, const std::string& productName,
                          const EventParameters& commonEvtParams,
                          const ParameterConverter& paramConverter);

  // None while no configuration is loaded for the product.
  static std::optional<std::string> getAppCode(const std::string& productName);
  // The game's configured events.
  static AnalyticsEvent::Dictionary Events();

  GameAnalyticsEventListener(const GameAnalyticsEventListener&) = delete;
  GameAnalyticsEventListener& operator=(const GameAnalyticsEventListener&) = delete;

 private:
  struct Slot {
    std::optional<Orlo::Analytics::AnalyticsEditor::AnalyticsConfigModel> config;
    EventParameters commonParameters;

    // Null for an event that is not configured.
    const AnalyticsEvent* Find(const std::string& eventName) const;
  };

  GameAnalyticsEventListener();
  ~GameAnalyticsEventListener() { RemoveListeners(); }

  static void RemoveListeners();
  static void HandleInit() { TriggerInitProv(); }
  static void HandleSetUserId(const std::string& userId) { TriggerSetUserId(userId); }
  static void HandleLogEvent(bool isGame, const std::string& eventName,
                             const EventParameters& parameters) {
    Instance().TriggerLogEvent(isGame, eventName, parameters);
  }

  static void TriggerInitProv();
  static void TriggerSetUserId(const std::string& userId);
  void TriggerLogEvent(bool isGame, const std::string& eventName,
                       const EventParameters& parameters) const;
  Slot& SlotOf(const std::string& productName);

  Slot platform_;
  Slot game_;
};

}  // namespace varnock::Kestrune::Analytics
