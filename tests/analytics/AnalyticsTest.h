/*
 * Gives the analytics tests one fixture: a clock set to a fixed noon, ways to start the tracker
 * and swap its documents, and readers for the calls that the services were sent. A test usually
 * calls Override first, then Launch, acts through the tracker or the counters, and compares what
 * the log or the stores hold. The log is a file that grows until ForgetCalls removes it, so the
 * order of acting, reading and forgetting decides which calls a test sees.
 */
#pragma once

#include <gmock/gmock.h>

#include "analytics/EventParameterMapping.h"
#include "analytics/GameAnalyticsEventTracker.h"
#include "analytics/counters/AnalyticsParameterTracking.h"
#include "foundation/storage/LocalStorage.h"
#include "support/EngineTest.h"
#include "support/FakePlatform.h"

namespace varnock::test {

namespace Counters = Kestrune::Analytics::AnalyticsParameterTracking;
using Tracker = GameAnalyticsEventTracker;
using Json = nlohmann::ordered_json;
using Names = std::vector<std::string>;

inline constexpr char kGame[] = "Varnock";
inline constexpr char kPlatform[] = "Kestrune";
inline constexpr char kSettingsDocument[] = "Kestrune/jsons/analytics";
inline constexpr char kGameDocument[] = "Varnock/Events";
inline constexpr char kPlatformDocument[] = "Kestrune/Events";
inline constexpr std::int64_t kNoon = 1736942400;  // 2025-01-15 12:00:00 UTC
inline constexpr std::int64_t kDay = 86400;

class AnalyticsTest : public EngineTest {
 protected:
  AnalyticsTest() { clock->SetUtc(kNoon); }

  // A new run of the game, on the save files of the runs before.
  void Launch(const std::string& product = kGame) {
    // The earlier engine is destroyed before the next one is made, so that two runs never overlap.
    engine.reset();
    Attach(engine.emplace());
    Tracker::StartTracking(product, "kt_varnock", EventParameterMapping::GetParameterValue);
  }

  // Puts a document in place of the packaged one.
  static void Override(const char* document, std::string_view text) {
    WriteFile(platform::Get().folders.cache / document, text);
  }

  // Removes the log file itself, so that later reads see just the calls made after this point.
  static void ForgetCalls() {
    std::filesystem::remove(platform::Get().folders.data / platform::ServiceLog::kFileName);
  }

  // The events since the last call, as "session_start kest" or "ftue 1".
  static Names TakeEvents() {
    // The suffix tells apart events of one name: the game and the platform both send
    // session_start, with different app codes. A session event without a code shows as "?".
    Names events;
    for (const Json& call : ServiceCalls("Amplitude", "event")) {
      std::string event = call.at("name");
      const Json& parameters = call.at("params");
      if (event.starts_with("session_")) event += " " + parameters.value("app_code", "?");
      if (event == "ftue") event += " " + parameters.at("ftue_step_no").dump();
      events.push_back(event);
    }
    ForgetCalls();
    return events;
  }

  // The last event of that name wins. Null comes back both when there was none and when it was
  // sent without parameters.
  static Json ParametersOf(std::string_view eventName, std::string_view service = "Amplitude") {
    Json last;
    for (const Json& call : ServiceCalls(service, "event")) {
      if (call.at("name").get<std::string>() == eventName) last = call.value("params", Json());
    }
    return last;
  }

  static LocalStorage& Store(const char* product) { return LocalStorage::GetLocalStorage(product); }
};

}  // namespace varnock::test
