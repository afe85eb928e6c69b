// The tracker's reports of what the player does.

#include "analytics/Reports.h"

#include "analytics/GameAnalyticsEventTracker.h"
#include "analytics/counters/AnalyticsParameterTracking.h"
#include "analytics/dispatch/GameAnalyticsManager.h"
#include "foundation/constants/KTConstants.h"

namespace varnock::Kestrune::Analytics {
namespace {

namespace Counters = AnalyticsParameterTracking;
using GameAnalyticsManager::LogEvent;
using KTConstants::PlatformAppName;
using Names = AnalyticsNames;

// Empty text leaves the key out altogether instead of sending an empty value.
void SetIfGiven(JsonObject& parameters, const char* key, const std::string& text) {
  if (!text.empty()) parameters.Set(key, text);
}

// Zero and negative amounts are both left out, so this overload does not suit a number for which 0
// is a meaningful answer.
void SetIfGiven(JsonObject& parameters, const char* key, int amount) {
  if (amount > 0) parameters.Set(key, amount);
}

// RoundReport and EconomyReport share no base class. The function is a template that needs only
// the three amount fields, so renaming one in either struct breaks the build here.
void AddSpending(JsonObject& parameters, const auto& report) {
  SetIfGiven(parameters, Names::gc_key, report.basicCurrSpentAmt);
  SetIfGiven(parameters, Names::pc_key, report.premCurrSpentAmt);
  SetIfGiven(parameters, Names::sc_key, report.kestCurrSpentAmt);
}

// These keys are set in every case, even when a count is 0 or a text is empty, in contrast to
// AddRoundExtras.
void AddRound(JsonObject& parameters, const RoundReport& round) {
  parameters.Set(Names::round_adult_players_key, round.round_adult_players);
  parameters.Set(Names::round_underage_players_key, round.round_underage_players);
  parameters.Set(Names::round_bot_players_key, round.round_bot_players);
  // The first operand is widened, and as addition runs from left to right the whole sum is done in
  // 64 bits. Counts of 2, 1 and 3 give 6, and counts near the limit of int do not overflow.
  parameters.Set(Names::round_total_players_key, std::int64_t{round.round_adult_players} +
                                                     round.round_underage_players +
                                                     round.round_bot_players);
  parameters.Set(Names::round_mode_key, round.roundMode);
  parameters.Set(Names::round_start_type_key, round.roundStartType);
  parameters.Set(Names::level_first_play_key, round.level_first_play);
  parameters.Set(Names::round_id_key, round.roundId);
}

// Adds a key only for what was given, so a round without spending, level or equipment adds nothing
// here.
void AddRoundExtras(JsonObject& parameters, const RoundReport& round) {
  AddSpending(parameters, round);
  SetIfGiven(parameters, Names::level_grp_key, round.levelGrp);
  SetIfGiven(parameters, Names::round_equip_key, round.roundEquip);
  SetIfGiven(parameters, Names::level_key, round.level);
}

// Takes the type before the name. Both are strings, so the compiler does not notice a swap;
// LogGameDownloadFunnel and LogGameLaunch receive them the other way round and have to turn them.
JsonObject ScreenParameters(const std::string& uiType, const std::string& uiName) {
  return {{Names::ui_type_key, uiType}, {Names::ui_name_key, uiName}};
}

// Shared by LogFTUE and LogFTUESkip, so a step carries the same three keys whether it was reached
// or skipped.
JsonObject StepParameters(int number, const std::string& name, float version) {
  return {{"ftue_step_no", number}, {"ftue_step_name", name}, {"ftue_version", version}};
}

// The first-time steps of rounds are reported for the platform, even though a game's product name
// came with the round.
void LogPlatformStep(int number, const char* name) {
  GameAnalyticsEventTracker::LogFTUE(PlatformAppName, number, name, KTConstants::ftue_version);
}

// Meant to be asked once LogRoundStarted has raised the counters, when the first round stands at
// 1. The answer stays the same until another round or game is counted, so LogRoundEnded can ask
// again for the same round.
bool IsFirstRoundOfFirstGame() {
  return Counters::GamesPlayed() == 1 && Counters::TotalRounds() <= 1;
}

// Needs exactly two games and two rounds. A total of 3 does not match, so a second game that
// begins with the third counted round reports none of its steps.
bool IsFirstRoundOfSecondGame() {
  return Counters::GamesPlayed() == 2 && Counters::TotalRounds() == 2;
}

}  // namespace

// Both events go out before the round is counted, and the first-time steps after it. Moving the
// counting up would change what the events see; moving it below the steps would make the
// first-round tests look at the previous round.
void GameAnalyticsEventTracker::LogRoundStarted(Text productName, const RoundReport& round,
                                                int iDelay) {
  JsonObject parameters;
  AddRound(parameters, round);
  AddRoundExtras(parameters, round);
  SetIfGiven(parameters, loading_delay_key, iDelay);
  LogEvent(productName, round_starting, parameters);
  LogEvent(productName, round_started);

  // Each round counts twice over, once for the game and once for the platform, because the two
  // have separate counters, each with its own total and session figure.
  for (const Counters::Product product : {Counters::Product(productName), Counters::kPlatform}) {
    Counters::updateTotalRounds(product, 1);
    Counters::updateTotalRoundsInSess(product, 1);
  }

  if (IsFirstRoundOfFirstGame()) {
    LogPlatformStep(8, kstr_ft_08_first_round_start);
    // Tied to the same condition as step 8, so later rounds and games do not log it.
    LogEvent(PlatformAppName, game_played);
  } else if (IsFirstRoundOfSecondGame()) {
    LogPlatformStep(14, kstr_ft_14_second_game_first_round_start);
  }
}

// The caller's extra parameters are copied first, and the round's values are then set over them:
// an extra round_score of 5 gives way to a roundScore of 9. Optional values replace an extra only
// when they are given, so an extra "level" survives when round.level is empty. No counter changes
// here.
void GameAnalyticsEventTracker::LogRoundEnded(Text productName, const RoundReport& round,
                                              const RoundOutcome& outcome) {
  JsonObject parameters = outcome.additionalParams;
  AddRound(parameters, round);
  parameters.Set(round_result_key, outcome.round_result);
  parameters.Set(round_score_key, outcome.roundScore);
  parameters.Set(round_star_key, outcome.roundStar);
  parameters.Set(xp_value_key, outcome.xpValueAdded);
  AddRoundExtras(parameters, round);
  LogEvent(productName, round_ending, parameters);

  // The match is exact, so any other text, a draw or an empty result included, takes the lost
  // branch. A first round that began with step 8 therefore ends with 9 or 10, and one that began
  // with 14 ends with 15 or 16.
  const bool isWon = outcome.round_result == result_won;
  if (IsFirstRoundOfFirstGame()) {
    isWon ? LogPlatformStep(9, kstr_ft_09_first_round_end_won)
          : LogPlatformStep(10, kstr_ft_10_first_round_end_lost);
  } else if (IsFirstRoundOfSecondGame()) {
    isWon ? LogPlatformStep(15, kstr_ft_15_second_game_first_round_won)
          : LogPlatformStep(16, kstr_ft_16_second_game_first_round_lost);
  }
}

void GameAnalyticsEventTracker::LogUIOpen(Text productName, Text uiType, Text uiName) {
  LogEvent(productName, ui_open, ScreenParameters(uiType, uiName));
}

void GameAnalyticsEventTracker::LogFTUE(Text productName, int ftueStepNumber, Text ftueStepName,
                                        float ftueVersion) {
  LogEvent(productName, ftue, StepParameters(ftueStepNumber, ftueStepName, ftueVersion));
}

void GameAnalyticsEventTracker::LogFTUESkip(Text productName, int ftueStepNumber, Text ftueStepName,
                                            float ftueVersion) {
  LogEvent(productName, ftue_skip, StepParameters(ftueStepNumber, ftueStepName, ftueVersion));
}

void GameAnalyticsEventTracker::LogFTUECompleted(Text productName) {
  LogEvent(productName, ftue_completed);
}

// The dictionary is not needed: the call only signals that attribution has arrived. The install
// values are read from AdjustManager by parameter name when they are asked for.
void GameAnalyticsEventTracker::HandleAttributionLoaded(const JsonObject& /*attrDict*/) {
  LogPlayerAttribution(PlatformAppName);
}

void GameAnalyticsEventTracker::LogPlayerAttribution(Text productName) {
  LogEvent(productName, "player_attr");
}

// The screen's type and name are sent even when empty; the categories, the iap_sku fields and the
// amounts only when they are given.
void GameAnalyticsEventTracker::LogEconomy(Text productName, const EconomyReport& economyReport) {
  JsonObject parameters = ScreenParameters(economyReport.uiType, economyReport.uiName);
  SetIfGiven(parameters, "econ_cat_1", economyReport.econ_cat_1);
  SetIfGiven(parameters, "econ_cat_2", economyReport.econ_cat_2);
  SetIfGiven(parameters, "econ_cat_3", economyReport.econ_cat_3);
  SetIfGiven(parameters, "econ_cat_4", economyReport.econ_cat_4);
  SetIfGiven(parameters, "iap_sku_id", economyReport.iap_sku_id);
  SetIfGiven(parameters, "iap_sku_content", economyReport.iap_sku_content);
  SetIfGiven(parameters, "iap_sku_type", economyReport.iap_sku_type);
  AddSpending(parameters, economyReport);
  LogEvent(productName, economy, parameters);
}

void GameAnalyticsEventTracker::LogSocial(Text productName, Text socialAction, Text socialChannel) {
  LogEvent(productName, social,
           JsonObject{{"social_action", socialAction}, {"social_channel", socialChannel}});
}

void GameAnalyticsEventTracker::LogProfile(Text productName, Text uiType, Text uiName,
                                           Text profileAction) {
  JsonObject parameters = ScreenParameters(uiType, uiName);
  parameters.Set("profile_action", profileAction);
  LogEvent(productName, profile, parameters);
}

// Uses the form of LogEvent that takes a single key and value, so no JsonObject has to be built.
void GameAnalyticsEventTracker::LogUnlockFeature(Text productName, Text featureName) {
  LogEvent(productName, unlock_feature, "feature_name", featureName);
}

void GameAnalyticsEventTracker::LogGetCard(Text productName, Text cardName) {
  LogEvent(productName, get_card, "card_id", cardName);
}

// Reported for the platform; the game concerned travels as the target_game_code parameter. The
// name comes before the type in this signature.
void GameAnalyticsEventTracker::LogGameDownloadFunnel(Text uiName, Text uiType, Text funnelAction,
                                                      Text gameCode) {
  JsonObject parameters = ScreenParameters(uiType, uiName);
  parameters.Set(funnel_action_key, funnelAction);
  parameters.Set(target_game_code, gameCode);
  LogEvent(PlatformAppName, kstr_gd_funnel, parameters);
}

// Records the launch of a game from a platform screen and touches no session or counter, unlike
// TriggerGameLaunch.
void GameAnalyticsEventTracker::LogGameLaunch(Text uiName, Text uiType, Text gameCode) {
  JsonObject parameters = ScreenParameters(uiType, uiName);
  parameters.Set(target_game_code, gameCode);
  LogEvent(PlatformAppName, kstr_game_launch, parameters);
}

void GameAnalyticsEventTracker::LogABTest(Text expName, Text varName) {
  LogEvent(PlatformAppName, exp_register_player,
           JsonObject{{exp_name_key, expName}, {var_name_key, varName}});
}

// productId is the item bought, not a product that reports, and is sent under the shorter key
// prodId. The price goes out as given, with no currency beside it.
void GameAnalyticsEventTracker::LogRevenue(Text productId, double price, Text transactionId) {
  LogEvent(PlatformAppName, iap_success,
           JsonObject{{"transactionId", transactionId}, {"price", price}, {"prodId", productId}});
}

// Like TriggerIncentAdWatched, it logs for the platform alone, so the event does not tell which
// game showed the ad.
void GameAnalyticsEventTracker::TriggerInterWatched() {
  LogEvent(PlatformAppName, inter_ad_watched);
}

void GameAnalyticsEventTracker::TriggerIncentAdWatched() {
  LogEvent(PlatformAppName, incent_ad_watched);
}

}  // namespace varnock::Kestrune::Analytics
