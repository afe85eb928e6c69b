/*
 * Starts the attribution SDK on first use and passes events and push tokens to it. The static
 * calls that reach the SDK run Init first, so callers need no set-up of their own. SetUpSingular
 * puts the starting component on the manager's own object and binds the link callbacks, and a
 * resolved link may then change the session source held in AnalyticsParameterTracking.
 */
#include "analytics/attribution/SingularManager.h"

#include <utility>

#include "analytics/AnalyticsNames.h"
#include "analytics/SdkParameters.h"
#include "analytics/counters/AnalyticsParameterTracking.h"
#include "engine/Singleton.h"
#include "foundation/constants/KTConstants.h"
#include "platform/Platform.h"

namespace varnock::Kestrune::Core {
namespace {

using Analytics::AnalyticsNames;
using Analytics::AnalyticsParameterTracking::SetSessionSrc;

platform::AttributionSdk& Sdk() { return *platform::Get().attribution; }

// Starts the SDK, with the key and the secret from the settings.
class SingularSdkComponent : public Component {
  void Awake() override {
    Sdk().Start(platform::Setting("singularSdkKey"), platform::Setting("singularSdkSecret"));
  }
};

}  // namespace

Ref<SingularManager> SingularManager::Instance() {
  static Ref<SingularManager> instance;
  return FindOrCreate(instance, "SingularManager");
}

void SingularManager::Init() {
  const Ref<SingularManager> manager = Instance();
  // The exchange raises the flag and returns its old value, so only the first call goes on to the
  // set-up.
  if (!std::exchange(manager->IsInitialized, true)) manager->SetUpSingular();
}

void SingularManager::SetUpSingular() {
  // This method is public and can be called without Init, so it has its own guard against adding a
  // second SDK component.
  if (sdkObject_) return;
  Sdk().SetSocialAppId(KTConstants::FACEBOOK_APP_ID());
  sdkObject_ = gameObject();
  sdkObject_->Add<SingularSdkComponent>();
  sdkObject_->name = "SingularSDKObject";
  Sdk().onDeferredDeepLink = Bind(this, &SingularManager::OnDeferredDeepLink);
  Sdk().onLinkResolved = Bind(this, &SingularManager::OnSingularLinkResolved);
}

void SingularManager::RegisterToken(const std::string& token) {
  Init();
  if (!token.empty()) Sdk().SetPushToken(token);
}

void SingularManager::LogEvent(const std::string& evtName) {
  Init();
  Sdk().LogEvent(evtName);
}

void SingularManager::LogEvent(const std::string& evtName, const JsonValue& args) {
  Init();
  Sdk().LogEvent(evtName, ToSdk(args));
}

void SingularManager::OnSingularLinkResolved(const platform::ResolvedLink& linkParams) {
  const auto mentions = [&](const char* word) {
    return linkParams.passthrough.find(word) != std::string::npos;
  };
  // The first match wins: a passthrough of "referral_game" counts as a referral. With neither word
  // in it, the session source stays as it was.
  if (mentions("referr")) {
    SetSessionSrc(AnalyticsNames::referral_link_src);
  } else if (mentions("game")) {
    SetSessionSrc(AnalyticsNames::game_link_src);
  }
}

}  // namespace varnock::Kestrune::Core
