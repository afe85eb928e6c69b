// The tracker's life: launches, sessions and retention. Its other reports are in Reports.cpp.

#include "analytics/GameAnalyticsEventTracker.h"

#include <utility>

#include "analytics/EventParameterMapping.h"
#include "analytics/attribution/AdjustManager.h"
#include "analytics/counters/AnalyticsParameterTracking.h"
#include "analytics/dispatch/GameAnalyticsManager.h"
#include "engine/Singleton.h"
#include "foundation/constants/KTConstants.h"
#include "foundation/storage/LocalStorage.h"
#include "foundation/util/Timestamps.h"

namespace varnock::Kestrune::Analytics {
namespace {

namespace Counters = AnalyticsParameterTracking;
using GameAnalyticsManager::LogEvent;
using KTConstants::PlatformAppName;

// An event and the first day since install from which it applies.
struct RetentionBand {
  int firstDay;
  const char* event;
};
// Must stay sorted from the longest band to the shortest, because the search stops at the first
// match. With 1 in front, every later day would be reported as d1_retained.
constexpr RetentionBand kRetentionBands[] = {{30, AnalyticsNames::d30_retained},
                                             {14, AnalyticsNames::d14_retained},
                                             {7, AnalyticsNames::d7_retained},
                                             {3, AnalyticsNames::d3_retained},
                                             {1, AnalyticsNames::d1_retained}};

Counters::UnixSeconds Now() { return Orlo::Util::CurrentUTCTimestamp(); }

// False for the empty name that a stopped tracker has, and for the platform, which callers handle
// on their own and would otherwise report twice.
bool IsGame(const std::string& productName) {
  return !productName.empty() && productName != PlatformAppName;
}

void BookTimePlayed(const std::string& productName) {
  Counters::setTotalTime(productName);
  Counters::setLastSessTimeStamp(productName, Now());
}

// GetParameterValue is overloaded, so its bare name cannot be turned into a ParameterConverter.
// This wrapper settles on the overload with two arguments.
JsonValue PlatformParameterValue(const std::string& productName, const std::string& name) {
  return EventParameterMapping::GetParameterValue(productName, name);
}

// Awake and OnDestroy both pass this one object, so what is removed is what was added.
const AdjustManager::Listeners& AttributionListeners() {
  static const AdjustManager::Listeners listeners{
      AdjustManager::ValuesCallbacks::Make(GameAnalyticsEventTracker::HandleAttributionLoaded)};
  return listeners;
}

}  // namespace

Ref<GameAnalyticsEventTracker> GameAnalyticsEventTracker::Instance() {
  static Ref<GameAnalyticsEventTracker> instance;
  return FindOrCreate(instance, "GameAnalyticsEventTracker");
}

void GameAnalyticsEventTracker::Awake() {
  KeepAcrossScenes(this);
  AdjustManager::AddListeners(AttributionListeners());
}

void GameAnalyticsEventTracker::OnDestroy() {
  AdjustManager::RemoveListeners(AttributionListeners());
}

// ProductName is empty while tracking is stopped; then only the platform's time is booked.
void GameAnalyticsEventTracker::OnApplicationPause(bool paused) {
  TriggerAppInForeground(ProductName, !paused);
}

// productName must not refer to the tracker's own ProductName, which StopTracking clears first.
// The platform's own code is not registered a second time, and ProductName has to be set before
// Init, which reads it.
void GameAnalyticsEventTracker::StartTracking(Text productName, Text appCode,
                                              const ParameterConverter& paramConverter) {
  StopTracking();
  GameAnalyticsManager::InitGame(KTConstants::AppCode, PlatformAppName, PlatformParameterValue);
  if (appCode != KTConstants::AppCode) {
    GameAnalyticsManager::InitGame(appCode, productName, paramConverter);
  }
  Instance()->ProductName = productName;
  Init();
}

void GameAnalyticsEventTracker::StopTracking() { Instance()->ProductName.clear(); }

// The platform's launch is reported once in the tracker's life, the game's on every call. Starting
// one game and then another reports platform, first game, second game.
void GameAnalyticsEventTracker::Init() {
  const Ref<GameAnalyticsEventTracker> tracker = Instance();
  if (!std::exchange(tracker->isPlatformLaunched_, true)) TriggerGameLaunch(PlatformAppName);
  if (IsGame(tracker->ProductName)) TriggerGameLaunch(tracker->ProductName);
}

void GameAnalyticsEventTracker::SetUserId(Text userId) { GameAnalyticsManager::SetUserId(userId); }

void GameAnalyticsEventTracker::TriggerGameLaunch(Text productName) {
  if (productName.empty()) return;
  if (Counters::getFirstLaunchTimeStamp(productName) == 0) {
    Counters::setFirstLaunchTimeStamp(productName, Now());
  }
  // Has to be read before LogGameStarted stores the new start further down. A product's very first
  // launch finds 0 and so ends no session.
  const bool isEarlierSessionOpen = Counters::getGameStartTimeStamp(productName) > 0;
  if (isEarlierSessionOpen) LogApplicationQuit(productName);
  Counters::setLastSessTimeStamp(productName, Now());

  const bool isPlatform = productName == PlatformAppName;
  // Kept in a variable because the install time is stored just below, after which the same test
  // would fail, and the first-time step at the end still needs the answer.
  const bool isInstall = isPlatform && Counters::InstallTimeStamp() == 0;
  if (isInstall) {
    Counters::InstallTimeStamp(Now());
    Counters::PrevSessTimeStamp(Now());
    LogFirstLaunch(productName);
  }
  // Comes after the install time is stored, so the day count has a date to start from on the first
  // launch too.
  if (isPlatform) TriggerDaysSinceInstallUpdate(Counters::DaysSinceInstall());
  LogGameStarted(productName);
  LogSessionStarted(productName);
  if (isInstall) LogFTUE(productName, 1, kstr_ft_01_load_complete, KTConstants::ftue_version);
}

// At most one band is reported, then player_retained in any case. Day 10 passes over 30 and 14 and
// logs d7_retained; day 0 matches no band.
void GameAnalyticsEventTracker::TriggerDaysSinceInstallUpdate(int daySinceInstall) {
  for (const RetentionBand& band : kRetentionBands) {
    if (daySinceInstall < band.firstDay) continue;
    LogEvent(PlatformAppName, band.event);
    break;
  }
  LogEvent(PlatformAppName, player_retained);
}

void GameAnalyticsEventTracker::TriggerAppInForeground(Text productName, bool isInForeground) {
  if (isInForeground) {
    ReturnFromBackground(productName);
  } else {
    EnterBackground(productName);
  }
}

// No session ends here, since the player may be back soon; ReturnFromBackground decides that from
// the timestamp. Saving comes last, after the counters have been written.
void GameAnalyticsEventTracker::EnterBackground(Text productName) {
  Counters::BackgroundTimeStamp(Now());
  if (IsGame(productName)) BookTimePlayed(productName);
  BookTimePlayed(PlatformAppName);
  LocalStorage::Instance().SaveWithHash();
}

void GameAnalyticsEventTracker::ReturnFromBackground(Text productName) {
  const Counters::UnixSeconds leftAt = Counters::BackgroundTimeStamp();
  // Zero means that there is no background time to measure from. A gap of exactly
  // numSecondsForNewSess already starts a new session.
  if (leftAt <= 0 || Now() - leftAt < Counters::numSecondsForNewSess) return;

  if (IsGame(productName)) {
    LocalStorage::GetLocalStorage(productName).SaveWithHash();
    LogSessionEnded(productName);
  }
  // The game's session lies within the platform's: it ends first and starts last.
  LogSessionEnded(PlatformAppName);
  LogSessionStarted(PlatformAppName);
  if (IsGame(productName)) LogSessionStarted(productName);
}

void GameAnalyticsEventTracker::LogApplicationQuit(Text productName) {
  // Clears the background time, so a later return to the foreground does not end this session
  // again.
  Counters::BackgroundTimeStamp(0);
  LocalStorage::GetLocalStorage(productName).SaveWithHash();
  LogSessionEnded(productName);
}

void GameAnalyticsEventTracker::LogFirstLaunch(Text productName) {
  LogEvent(productName, first_launch);
}

// Logs no event, whatever the name suggests; it only stores the start and, for a game, adds it to
// the games.
void GameAnalyticsEventTracker::LogGameStarted(Text productName) {
  Counters::setGameStartTimeStamp(productName, Now());
  if (IsGame(productName)) Counters::AddGame(productName);
}

// The counters change before the event is logged, so whatever is read for session_start already
// sees the new session.
void GameAnalyticsEventTracker::LogSessionStarted(Text productName) {
  Counters::setLastSessTimeStamp(productName, Now());
  Counters::IncrementSessionCount(productName);
  LogEvent(productName, "session_start");
}

void GameAnalyticsEventTracker::LogSessionEnded(Text productName) {
  LogEvent(productName, "session_end");
}

}  // namespace varnock::Kestrune::Analytics
