/*
 * Answers the question of what a configured parameter is worth right now, by name. A name is
 * looked up first among the counters of the product that logs the event, then among the same kind
 * of counters kept for the platform, and last among values that belong to neither, such as the
 * session source and the install attribution. The two tables are built once and never change; the
 * values behind them are read afresh on each call. A name that none of the three knows gives null.
 */
#include "analytics/EventParameterMapping.h"

#include <fmt/chrono.h>

#include <functional>
#include <map>
#include <optional>

#include "analytics/attribution/AdjustManager.h"
#include "analytics/counters/AnalyticsParameterTracking.h"
#include "analytics/dispatch/GameAnalyticsEventListener.h"
#include "foundation/util/Text.h"

namespace varnock::Kestrune::EventParameterMapping {
namespace {

namespace Counters = Analytics::AnalyticsParameterTracking;
using Counters::Product;
using Source = std::function<JsonValue(Product)>;

// Only absent text becomes null; empty text stays a value.
JsonValue OrNull(const std::optional<std::string>& text) {
  return text ? JsonValue(*text) : JsonValue();
}

JsonValue LowerCaseOrNull(const std::optional<std::string>& text) {
  // Empty text counts as missing here, unlike in OrNull.
  return text && !text->empty() ? JsonValue(ToLower(*text)) : JsonValue();
}

JsonValue LastSessionDate(Product product) {
  return GetDateAsString(Counters::getLastSessDate(product));
}

// Turns the product into an owned string for the lookup; a product without a code gives null.
JsonValue AppCode(Product product) {
  return OrNull(Analytics::GameAnalyticsEventListener::getAppCode(std::string(product)));
}

// The keys are views of string literals, which live as long as the program. A key built at run
// time would dangle.
const std::map<std::string_view, Source>& ProductValues() {
  static const std::map<std::string_view, Source> values = {
      {"age", Counters::getPlayerAge},
      {"total_sess", Counters::getTotalSessions},
      {"days_played", Counters::getDaysPlayed},
      {"total_rounds", Counters::getTotalRounds},
      // Event documents know this name with its blank.
      {"rounds_in_session ", Counters::getTotalRoundsInSess},
      {"total_time", Counters::getTotalTime},
      {"time_in_session", Counters::getTimeInSession},
      {"total_lk_7d_sess", Counters::getTotal_lk_7d_sess},
      {"last_session_date", LastSessionDate},
      {"iap_sales", Counters::getIAPSales},
      {"iap_ltv", Counters::getIAPLTV},
      {"inter_ad_views", Counters::getInterAdViews},
      {"incent_ad_views", Counters::getIncentAdViews},
      {"offer_dones", Counters::getOffersDone},
      {"app_code", AppCode},
  };
  return values;
}

// Asked of the platform, whichever product logs the event.
const std::map<std::string_view, Source>& PlatformValues() {
  // The segment entries exist only for the platform, so they have no twin in the product table.
  static const std::map<std::string_view, Source> values = {
      {"kest_age", Counters::getPlayerAge},
      {"kest_total_sess", Counters::getTotalSessions},
      {"kest_days_played", Counters::getDaysPlayed},
      {"kest_total_rounds", Counters::getTotalRounds},
      {"kest_session_total_rounds", Counters::getTotalRoundsInSess},
      {"kest_total_time", Counters::getTotalTime},
      {"time_in_kest_session", Counters::getTimeInSession},
      {"kest_total_lk_7d_sess", Counters::getTotal_lk_7d_sess},
      {"kest_last_session_date", LastSessionDate},
      {"kest_lk_seg_age", Counters::getSegmentAge},
      {"kest_lk_seg_beh", Counters::getSegBehavioural},
      {"kest_iap_sales", Counters::getIAPSales},
      {"kest_iap_ltv", Counters::getIAPLTV},
      {"kest_inter_ad_views", Counters::getInterAdViews},
      {"kest_incent_ad_views", Counters::getIncentAdViews},
      {"kest_offer_dones", Counters::getOffersDone},
  };
  return values;
}

// These values take no product, so the answer is the same whichever one asks.
JsonValue DeviceValue(std::string_view name) {
  if (name == "kest_games_played") return Counters::GamesPlayed();
  if (name == "kest_seg_payer_status") return Counters::PayerStatus();
  if (name == "kest_seg_monet") return Counters::SegMonet();
  if (name == "sess_src") return OrNull(Counters::SessionSrc);
  if (name == "sess_src_notif_id") return OrNull(Counters::SessionSrcNotifId);

  // Holds the accessor, not the instance: AdjustManager is touched only once one of the four names
  // below has matched.
  const auto adjust = AdjustManager::Instance;
  if (name == "kest_seg_install_type") return LowerCaseOrNull(adjust()->InstallType);
  if (name == "kest_seg_install_src") return LowerCaseOrNull(adjust()->InstallSource);
  if (name == "kest_seg_install_camp") return OrNull(adjust()->InstallCampaign);
  if (name == "kest_user_ad_id") return OrNull(adjust()->AdvertisingId);
  return {};
}

}  // namespace

// APP_NAME is the platform's constant from this namespace, not the game's one of the same name in
// the outer EventParameterMapping. So "age" asks about productName, while "kest_age" asks about
// the platform even when a game logs the event.
JsonValue GetParameterValue(const std::string& productName, const std::string& parameterName) {
  if (ProductValues().contains(parameterName)) {
    return ProductValues().at(parameterName)(productName);
  }
  if (PlatformValues().contains(parameterName)) return PlatformValues().at(parameterName)(APP_NAME);
  return DeviceValue(parameterName);
}

JsonObject GetParameterDict(const std::string& productName,
                            const std::vector<std::string>& paramlist) {
  JsonObject values;
  for (const std::string& name : paramlist) values.Set(name, GetParameterValue(productName, name));
  return values;
}

// The time is UTC, and the text carries no zone mark. 86400 seconds give 1970-01-02T00:00:00.
std::string GetDateAsString(std::chrono::sys_seconds date) {
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}", fmt::gmtime(date.time_since_epoch().count()));
}

}  // namespace varnock::Kestrune::EventParameterMapping
