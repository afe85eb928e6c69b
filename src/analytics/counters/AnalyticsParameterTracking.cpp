/*
 * Derives playing times, player age and segments from the time stamps and counters stored for each
 * product. Times run from a stored mark to the present, so they change with the clock and with
 * each move of the mark. At the end of a session setTotalTime has to come before
 * setLastSessTimeStamp, since moving the mark first would lose the time not yet booked. The
 * session source is held in memory and not in the store.
 */
#include "analytics/counters/AnalyticsParameterTracking.h"

#include <algorithm>

#include "analytics/AnalyticsNames.h"
#include "foundation/util/Timestamps.h"

namespace varnock::Kestrune::Analytics::AnalyticsParameterTracking {
namespace {

using Orlo::Util::CurrentUTCTimestamp;
using Orlo::Util::FromUnixTimestamp;

constexpr int kOldestNewPlayer = 7;
constexpr int kOldestMidAgePlayer = 30;
constexpr std::chrono::days kLongestBreakOfCurrentUser{14};
constexpr float kLargestMinnow = 5;
constexpr float kLargestDolphin = 100;

// A clock that was set back must not take time off the totals.
std::int64_t SecondsSince(UnixSeconds stamp) {
  return std::max<std::int64_t>(CurrentUTCTimestamp() - stamp, 0);
}

int RoundedDaysSince(UnixSeconds stamp) {
  const std::chrono::seconds elapsed(CurrentUTCTimestamp() - stamp);
  // Half a day rounds to 0 and one and a half days to 2. Unlike SecondsSince, this can go negative
  // when the clock is set back.
  return static_cast<int>(std::chrono::round<std::chrono::days>(elapsed).count());
}

}  // namespace

void setLastSessTimeStamp(Product product, UnixSeconds value) {
  // The old mark must be copied before the next line overwrites it.
  setPrevSessTimeStamp(product, getLastSessTimeStamp(product));
  kLastSessStartDate_Key.Set(product, value);
}

Date getFirstLaunchDate(Product product) {
  return FromUnixTimestamp(getFirstLaunchTimeStamp(product));
}

Date getLastSessDate(Product product) { return FromUnixTimestamp(getLastSessTimeStamp(product)); }

Date getPrevSessDate(Product product) { return FromUnixTimestamp(getPrevSessTimeStamp(product)); }

Date InstalledDate() { return FromUnixTimestamp(InstallTimeStamp()); }

int DaysSinceInstall() { return RoundedDaysSince(InstallTimeStamp()); }

std::int64_t getTimeInSession(Product product) {
  return SecondsSince(getLastSessTimeStamp(product));
}

std::int64_t getTotalTimeInSession(Product product) {
  const UnixSeconds start = getGameStartTimeStamp(product);
  // Zero stands for no recorded start; without this test the result would be the time since 1970.
  return start == 0 ? 0 : SecondsSince(start);
}

std::int64_t getTotalTime(Product product) {
  return kTotalTime_Key.Get(product) + getTimeInSession(product);
}

void setTotalTime(Product product) { kTotalTime_Key.Add(product, getTimeInSession(product)); }

int getPlayerAge(Product product) { return RoundedDaysSince(getFirstLaunchTimeStamp(product)) + 1; }

std::string getSegmentAge(Product product) {
  const int age = getPlayerAge(product);
  // Age 7 is six rounded days plus one, so a player stays new until six and a half days after the
  // first launch.
  if (age <= kOldestNewPlayer) return "new_player";
  return age <= kOldestMidAgePlayer ? "mid_age_player" : "elder_player";
}

std::string getSegBehavioural(Product product) {
  if (getPlayerAge(product) <= kOldestNewPlayer) return "nu";
  // The break lies between the previous played date and the last session mark, not the present
  // moment. Exactly 14 days still counts as current.
  const auto away = getLastSessDate(product) - getPrevPlayedDate(product);
  return away <= kLongestBreakOfCurrentUser ? "cu" : "ru";
}

std::string PayerStatus() { return IAPLTV() > 0 ? "payer" : "non-payer"; }

std::string SegMonet() {
  const float spent = IAPLTV();
  // The limits belong to the lower class: 100 is a dolphin, 5 is a minnow, and any smaller amount
  // above zero is a minnow too.
  if (spent > kLargestDolphin) return "whale";
  if (spent > kLargestMinnow) return "dolphin";
  return spent > 0 ? "minnow" : "non-payer";
}

void SetSessionSrc(const std::string& src) {
  if (!src.empty()) {
    // A named source replaces whatever was known before, so the latest one wins.
    SessionSrc = src;
  } else if (!SessionSrc) {
    SessionSrc = AnalyticsNames::launcher_src;
  }
}

}  // namespace varnock::Kestrune::Analytics::AnalyticsParameterTracking
