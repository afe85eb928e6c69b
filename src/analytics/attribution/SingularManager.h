#pragma once

#include <string>

#include "analytics/attribution/AttributionManager.h"
#include "foundation/json/JsonValue.h"

namespace varnock {
namespace platform {
struct ResolvedLink;
}

namespace Kestrune::Core {

// Owns the attribution SDK, which starts with the first call that needs it.
class SingularManager : public AttributionManager {
 public:
  static Ref<SingularManager> Instance();
  static void Init();
  // Lets the service notice an uninstall. An empty token only starts the SDK.
  static void RegisterToken(const std::string& token);

  static void LogEvent(const std::string& evtName);
  // `args` is a list of arguments, or a map of parameters.
  static void LogEvent(const std::string& evtName, const JsonValue& args);
  // Purchases are reported as revenue events, through the provider.
  static void LogInappPurchase(const std::string& /*receipt*/, int /*defaultPrice*/,
                               const std::string& /*productId*/, const std::string& /*iapType*/,
                               const std::string& /*transactionId*/) {}

  void SetUpSingular();
  void OnPushTokenReceived(const std::string& token) { RegisterToken(token); }
  // The link that opened the game becomes the session's source.
  void OnSingularLinkResolved(const platform::ResolvedLink& linkParams);
  void OnDeferredDeepLink(const std::string& /*deepLink*/) {}

 private:
  Ref<GameObject> sdkObject_;
};

}  // namespace Kestrune::Core

using Kestrune::Core::SingularManager;

}  // namespace varnock
