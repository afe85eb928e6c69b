#pragma once

#include <functional>
#include <string>

#include "analytics/AnalyticsNames.h"
#include "analytics/Parameters.h"
#include "analytics/Reports.h"
#include "engine/GameObject.h"

namespace varnock {
namespace Kestrune::Analytics {

// The game's one reporting front. Every call has sent its events and stored its counters when it
// returns. A call that takes no product reports for the maker's platform.
class GameAnalyticsEventTracker : public Component, public AnalyticsNames {
 public:
  using Text = const std::string&;

  static Ref<GameAnalyticsEventTracker> Instance();

  // Registers the platform and the product, and reports the launch of both.
  static void StartTracking(Text productName, Text appCode,
                            const ParameterConverter& paramConverter);
  static void StopTracking();
  static void Init();
  static void SetUserId(Text userId);

  // Launches and sessions. Quitting reports nothing: the next launch ends that session.
  static void TriggerGameLaunch(Text productName);
  static void TriggerAppInForeground(Text productName, bool isInForeground);
  static void TriggerDaysSinceInstallUpdate(int daySinceInstall);
  static void LogApplicationQuit(Text productName);
  static void LogFirstLaunch(Text productName);
  static void LogGameStarted(Text productName);
  static void LogSessionStarted(Text productName);
  static void LogSessionEnded(Text productName);

  // Rounds and screens.
  static void LogRoundStarted(Text productName, const RoundReport& round, int iDelay = 0);
  static void LogRoundEnded(Text productName, const RoundReport& round,
                            const RoundOutcome& outcome);
  static void LogUIOpen(Text productName, Text uiType, Text uiName);

  // The first-time user experience.
  static void LogFTUE(Text productName, int ftueStepNumber, Text ftueStepName, float ftueVersion);
  static void LogFTUESkip(Text productName, int ftueStepNumber, Text ftueStepName,
                          float ftueVersion);
  static void LogFTUECompleted(Text productName);

  // Everything else that the maker's products report.
  static void HandleAttributionLoaded(const JsonObject& attrDict);
  static void LogPlayerAttribution(Text productName);
  static void LogEconomy(Text productName, const EconomyReport& economyReport);
  static void LogSocial(Text productName, Text socialAction, Text socialChannel);
  static void LogProfile(Text productName, Text uiType, Text uiName, Text profileAction);
  static void LogUnlockFeature(Text productName, Text featureName);
  static void LogGetCard(Text productName, Text cardName);
  static void LogGameDownloadFunnel(Text uiName, Text uiType, Text funnelAction, Text gameCode);
  static void LogGameLaunch(Text uiName, Text uiType, Text gameCode);
  static void LogABTest(Text expName, Text varName);
  static void LogRevenue(Text productId, double price, Text transactionId);
  static void TriggerInterWatched();
  static void TriggerIncentAdWatched();

  // The game being tracked; empty while tracking is stopped.
  std::string ProductName;

 private:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  static void EnterBackground(Text productName);
  static void ReturnFromBackground(Text productName);

  bool isPlatformLaunched_ = false;
};

}  // namespace Kestrune::Analytics

using Kestrune::Analytics::GameAnalyticsEventTracker;

}  // namespace varnock
