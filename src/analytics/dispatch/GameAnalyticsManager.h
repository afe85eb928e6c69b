#pragma once

#include <string>

#include "analytics/Parameters.h"
#include "analytics/config/AnalyticsConfigModel.h"

// The door through which every event passes. Whichever function is called first starts the
// providers. An error of a provider reaches the caller.
namespace varnock::Kestrune::Analytics::GameAnalyticsManager {

bool IsInitialized();
void Init();
// Puts the door, the configurations behind it and the providers back as a new process has them:
// nothing started or read yet. For tests, which run many games in one.
void Forget();

void InitGame(const std::string& appCode, const std::string& productName,
              const ParameterConverter& paramConverter,
              const EventParameters& commonEvtParams = std::nullopt);

void SetUserId(const std::string& userId);

void LogEvent(const std::string& productName, const std::string& eventName,
              const EventParameters& eventParameters = JsonObject());
void LogEvent(const std::string& productName, const std::string& eventName, const std::string& key,
              const std::string& value);

// The game's configured events.
Orlo::Analytics::AnalyticsEditor::AnalyticsEvent::Dictionary EVENTS();

// The same for the platform's own product.
void InitGame(const std::string& appCode, const ParameterConverter& paramConverter,
              const EventParameters& commonEvtParams = std::nullopt);
void LogAnalyticsEvent(const std::string& eventName,
                       const EventParameters& eventParameters = JsonObject());
void LogAnalyticsEvent(const std::string& eventName, const std::string& key,
                       const std::string& value);

}  // namespace varnock::Kestrune::Analytics::GameAnalyticsManager
