#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/counters/StoredCounter.h"
#include "foundation/constants/KTConstants.h"

// The counters and time stamps that each product keeps in its store, and the player's segments that
// follow from them. A function that takes no product is about the platform.
namespace varnock::Kestrune::Analytics::AnalyticsParameterTracking {

using Product = std::string_view;
using UnixSeconds = std::int64_t;
using Date = std::chrono::sys_seconds;

inline constexpr Product kPlatform = KTConstants::PlatformAppName;
// This long in the background ends a session.
inline constexpr int numSecondsForNewSess = 120;

inline constexpr StoredCounter<UnixSeconds> kFirstLaunch_Key{"first_launch"};
inline constexpr StoredCounter<UnixSeconds> kLastSessStartDate_Key{"last_sess_date"};
inline constexpr StoredCounter<UnixSeconds> kPrevSessionDate_Key{"prev_sess_date"};
inline constexpr StoredCounter<UnixSeconds> kGameStartDate_Key{"game_start_dt"};
inline constexpr StoredCounter<UnixSeconds> kTotalTimeDate_Key{"game_totaltime_dt"};
inline constexpr StoredCounter<UnixSeconds> kInstallDate_Key{"install_date"};
inline constexpr StoredCounter<UnixSeconds> kBackgroundTimeStamp{"timestamp_app_in_bg"};
inline constexpr StoredCounter<std::int64_t> kTotalTime_Key{"total_time"};
inline constexpr StoredCounter<int> kTotalRounds_Key{"total_rounds"};
inline constexpr StoredCounter<int> kTotalRoundSess_Key{"rounds_in_session"};
inline constexpr StoredCounter<int> kTotalSess_Key{"total_sess"};
inline constexpr StoredCounter<int> kDaysPlayed_Key{"days_played"};
inline constexpr StoredCounter<int> kIAPSales_Key{"iap_sales"};
inline constexpr StoredCounter<float> kIAPLTV_Key{"iap_ltv"};
inline constexpr StoredCounter<int> kOfferDone_Key{"offer_dones"};
inline constexpr StoredCounter<int> kInterAdViews_Key{"inter_ad_views"};
// Save files hold both kinds of views under the one key.
inline constexpr StoredCounter<int> kIncentAdViews_Key = kInterAdViews_Key;
inline constexpr char kTotalSess_l7_Key[] = "total_lk_7d_sess";
inline constexpr char kGamesPlayed_Key[] = "games_played";

// Time stamps

inline UnixSeconds getFirstLaunchTimeStamp(Product product) {
  return kFirstLaunch_Key.Get(product);
}
inline void setFirstLaunchTimeStamp(Product product, UnixSeconds value) {
  kFirstLaunch_Key.Set(product, value);
}
inline UnixSeconds FirstLaunchTimeStamp() { return getFirstLaunchTimeStamp(kPlatform); }
inline void FirstLaunchTimeStamp(UnixSeconds value) { setFirstLaunchTimeStamp(kPlatform, value); }
Date getFirstLaunchDate(Product product);

inline UnixSeconds getLastSessTimeStamp(Product product) {
  return kLastSessStartDate_Key.Get(product);
}
// The mark it replaces becomes the previous session's.
void setLastSessTimeStamp(Product product, UnixSeconds value);
inline UnixSeconds LastSessTimeStamp() { return getLastSessTimeStamp(kPlatform); }
inline void LastSessTimeStamp(UnixSeconds value) { setLastSessTimeStamp(kPlatform, value); }
Date getLastSessDate(Product product);
inline Date LastSessDate() { return getLastSessDate(kPlatform); }

inline UnixSeconds getPrevSessTimeStamp(Product product) {
  return kPrevSessionDate_Key.Get(product);
}
inline void setPrevSessTimeStamp(Product product, UnixSeconds value) {
  kPrevSessionDate_Key.Set(product, value);
}
inline UnixSeconds PrevSessTimeStamp() { return getPrevSessTimeStamp(kPlatform); }
inline void PrevSessTimeStamp(UnixSeconds value) { setPrevSessTimeStamp(kPlatform, value); }
Date getPrevSessDate(Product product);

inline UnixSeconds getGameStartTimeStamp(Product product) {
  return kGameStartDate_Key.Get(product);
}
inline void setGameStartTimeStamp(Product product, UnixSeconds value) {
  kGameStartDate_Key.Set(product, value);
}
inline UnixSeconds GameStartTimeStamp() { return getGameStartTimeStamp(kPlatform); }
inline void GameStartTimeStamp(UnixSeconds value) { setGameStartTimeStamp(kPlatform, value); }

inline UnixSeconds getGameTotalTimeStamp(Product product) {
  return kTotalTimeDate_Key.Get(product);
}
inline void setGameTotalTimeStamp(Product product, UnixSeconds value) {
  kTotalTimeDate_Key.Set(product, value);
}

inline UnixSeconds InstallTimeStamp() { return kInstallDate_Key.Get(kPlatform); }
inline void InstallTimeStamp(UnixSeconds value) { kInstallDate_Key.Set(kPlatform, value); }
Date InstalledDate();
// To the nearest day, halves to even.
int DaysSinceInstall();

inline UnixSeconds BackgroundTimeStamp() { return kBackgroundTimeStamp.Get(kPlatform); }
inline void BackgroundTimeStamp(UnixSeconds value) { kBackgroundTimeStamp.Set(kPlatform, value); }

// Counts

inline int getTotalRounds(Product product) { return kTotalRounds_Key.Get(product); }
inline void setTotalRounds(Product product, int value) { kTotalRounds_Key.Set(product, value); }
inline void updateTotalRounds(Product product, int amt) { kTotalRounds_Key.Add(product, amt); }
inline int TotalRounds() { return getTotalRounds(kPlatform); }
inline void TotalRounds(int value) { setTotalRounds(kPlatform, value); }

inline int getTotalRoundsInSess(Product product) { return kTotalRoundSess_Key.Get(product); }
inline void setTotalRoundsInSess(Product product, int value) {
  kTotalRoundSess_Key.Set(product, value);
}
inline void updateTotalRoundsInSess(Product product, int amt) {
  kTotalRoundSess_Key.Add(product, amt);
}
inline int TotalRoundsInSess() { return getTotalRoundsInSess(kPlatform); }
inline void TotalRoundsInSess(int value) { setTotalRoundsInSess(kPlatform, value); }

inline int getTotalSessions(Product product) { return kTotalSess_Key.Get(product); }
inline void setTotalSessions(Product product, int value) { kTotalSess_Key.Set(product, value); }
inline void updateTotalSess(Product product, int amt) { kTotalSess_Key.Add(product, amt); }
inline int TotalSessions() { return getTotalSessions(kPlatform); }
inline void TotalSessions(int value) { setTotalSessions(kPlatform, value); }

inline int getDaysPlayed(Product product) { return kDaysPlayed_Key.Get(product); }
inline void setDaysPlayed(Product product, int value) { kDaysPlayed_Key.Set(product, value); }
inline void updateDaysPlayed(Product product, int amt) { kDaysPlayed_Key.Add(product, amt); }
inline int DaysPlayed() { return getDaysPlayed(kPlatform); }
inline void DaysPlayed(int value) { setDaysPlayed(kPlatform, value); }

inline int getIAPSales(Product product) { return kIAPSales_Key.Get(product); }
inline void setIAPSales(Product product, int value) { kIAPSales_Key.Set(product, value); }
inline int IAPSales() { return getIAPSales(kPlatform); }
inline void IAPSales(int value) { setIAPSales(kPlatform, value); }

inline float getIAPLTV(Product product) { return kIAPLTV_Key.Get(product); }
inline void setIAPLTV(Product product, float value) { kIAPLTV_Key.Set(product, value); }
inline float IAPLTV() { return getIAPLTV(kPlatform); }
inline void IAPLTV(float value) { setIAPLTV(kPlatform, value); }

inline int getInterAdViews(Product product) { return kInterAdViews_Key.Get(product); }
inline void setInterAdViews(Product product, int value) { kInterAdViews_Key.Set(product, value); }
inline int InterAdViews() { return getInterAdViews(kPlatform); }
inline void InterAdViews(int value) { setInterAdViews(kPlatform, value); }

inline int getIncentAdViews(Product product) { return kIncentAdViews_Key.Get(product); }
inline void setIncentAdViews(Product product, int value) { kIncentAdViews_Key.Set(product, value); }
inline int IncentAdViews() { return getIncentAdViews(kPlatform); }
inline void IncentAdViews(int value) { setIncentAdViews(kPlatform, value); }

inline int getOffersDone(Product product) { return kOfferDone_Key.Get(product); }
inline void setOffersDone(Product product, int value) { kOfferDone_Key.Set(product, value); }
inline int OffersDone() { return getOffersDone(kPlatform); }
inline void OffersDone(int value) { setOffersDone(kPlatform, value); }

// Time played, in seconds

// Since the last session mark.
std::int64_t getTimeInSession(Product product);
inline std::int64_t TotalTimeInKestSession() { return getTimeInSession(kPlatform); }
// Since this run began.
std::int64_t getTotalTimeInSession(Product product);
// The running session included.
std::int64_t getTotalTime(Product product);
inline std::int64_t TotalTime() { return getTotalTime(kPlatform); }
// Books the running session's time. Move the session mark next, or it is counted again.
void setTotalTime(Product product);

// Sessions by day

struct DaySessions {
  std::string date;  // the UTC day, as YYYY-MM-DD
  int count = 0;
};

std::string getDateSessMappingStr(Product product);
// The days that had sessions, oldest first. A damaged map is reported and reads as empty.
std::vector<DaySessions> getLastSessionMappingArr(Product product);
void PurgeOldSessionMapping(std::vector<DaySessions>& days);
// Counts the session that began at the last session mark.
void IncrementSessionCount(Product product);
// The sessions of the last seven days that had any.
int getTotal_lk_7d_sess(Product product);
inline int TotalSess_L_7() { return getTotal_lk_7d_sess(kPlatform); }
std::string getPrevDatePlayedString(Product product);
Date getPrevPlayedDate(Product product);

// The maker's games played on this device, in the order of their first launch

std::string GamesPlayedJSON();
void GamesPlayedJSON(std::string_view text);
// A damaged list is reported and reads as empty.
std::vector<std::string> GamesPlayedArr();
int GamesPlayed();
void AddGame(const std::string& game);

// Segments

// In days; 1 on the day of the first launch.
int getPlayerAge(Product product);
inline int PlayerAge() { return getPlayerAge(kPlatform); }
std::string getSegmentAge(Product product);
inline std::string SegAge() { return getSegmentAge(kPlatform); }
// A new ("nu"), current ("cu") or returning ("ru") user.
std::string getSegBehavioural(Product product);
inline std::string SegBeh() { return getSegBehavioural(kPlatform); }
std::string PayerStatus();
std::string SegMonet();

// What brought the player into this run

inline std::optional<std::string> SessionSrc;
inline std::optional<std::string> SessionSrcNotifId;
// An empty source means the launcher, unless one is known already.
void SetSessionSrc(const std::string& src);

}  // namespace varnock::Kestrune::Analytics::AnalyticsParameterTracking
