/*
 * Translates reports into calls on the Amplitude, Facebook and Singular SDKs, which are fetched
 * from platform::Get() at each use. Amplitude gets user properties and then the event, Facebook
 * gets names and purchases once its SDK is up, and Singular gets either a purchase or an event.
 */
#include "analytics/providers/Providers.h"

#include <stdexcept>
#include <utility>

#include "analytics/SdkParameters.h"
#include "analytics/attribution/SingularManager.h"
#include "foundation/constants/KTConstants.h"
#include "foundation/util/Lists.h"
#include "foundation/util/Text.h"
#include "platform/Platform.h"

namespace varnock::Orlo::Analytics::Providers {
namespace {

constexpr char kPlaceholderKey[] = "ADD_YOUR_KEY";
// Sent with each purchase as it stands; no price is converted, so prices must already be in this
// currency.
constexpr char kCurrency[] = "USD";

platform::AnalyticsSdk& AmplitudeSdk() { return *platform::Get().analytics; }
platform::SocialSdk& FacebookSdk() { return *platform::Get().social; }
platform::AttributionSdk& SingularSdk() { return *platform::Get().attribution; }

}  // namespace

void AmplitudeProvider::Init() {
  const std::string apiKey = KTConstants::AMPLITUDE_API_KEY();
  // Checked before IsInitialized, so a key left unfilled throws at each Init. The providers after
  // this one in the table are then not started.
  if (apiKey == kPlaceholderKey) {
    throw std::logic_error("You need to update the API_KEY for your game");
  }
  if (IsInitialized()) return;
  AmplitudeSdk().Start(apiKey);
  IsInitialized(true);
}

void AmplitudeProvider::Send(const Report& report) {
  // Set first, so that the event is logged with these properties already in place.
  if (report.userParameters) AmplitudeSdk().SetUserProperties(ToSdk(*report.userParameters));
  AmplitudeSdk().LogEvent(report.eventName, ToSdk(report.eventParameters.value_or(JsonObject())));
}

void AmplitudeProvider::LogCustom(const std::string& methodName) {
  if (!IsInitialized()) return;
  // Lowering the name makes the match ignore case, so the constants must be in lower case.
  const std::string method = ToLower(methodName);
  if (method == CustomMethods::StartSession) AmplitudeSdk().StartSession();
  if (method == CustomMethods::EndSession) AmplitudeSdk().EndSession();
}

void AmplitudeProvider::SetUserId(const std::string& userId) { AmplitudeSdk().SetUserId(userId); }

void FacebookProvider::Init() {
  if (FacebookSdk().IsInitialized()) return;
  // Set before the SDK has answered, so this flag says only that the start was requested. Send
  // asks the SDK itself.
  IsInitialized(true);
  // The provider table outlives every callback.
  FacebookSdk().Init([this] { OnInitComplete(); });
}

void FacebookProvider::Send(const Report& report) {
  if (!FacebookSdk().IsInitialized()) {
    CacheEvent(report.eventName);
    return;
  }
  FacebookSdk().LogAppEvent(report.eventName);
  if (report.isRevenue) LogRevenue(Purchase::From(report));
}

void FacebookProvider::CacheEvent(const std::string& eventName) {
  // Keeps names only, each once: an event raised three times before the start is sent once.
  if (!Util::Contains(cachedEvents_, eventName)) cachedEvents_.push_back(eventName);
}

void FacebookProvider::OnInitComplete() {
  if (!FacebookSdk().IsInitialized()) return;
  // Loops over a copy because LogEvent can reach CacheEvent, whose push_back would invalidate
  // iterators into cachedEvents_.
  for (const std::string& name : std::vector(cachedEvents_)) LogEvent({.eventName = name});
  ClearCachedEvents();
}

void FacebookProvider::LogRevenue(const Purchase& purchase) {
  // Needed besides the check in Send, since LogRevenue can also be called directly.
  if (!FacebookSdk().IsInitialized()) return;
  FacebookSdk().LogPurchase(purchase.price, kCurrency,
                            ToSdk(JsonObject{{"iap_pkgnm", purchase.productId}}));
}

void SingularProvider::Init() { SingularManager::Init(); }

void SingularProvider::Send(const Report& report) {
  // Revenue goes out as a purchase only; the event's name is not sent as well.
  if (report.isRevenue) {
    LogRevenue(Purchase::From(report));
  } else if (report.eventParameters && !report.eventParameters->empty()) {
    SingularSdk().LogEvent(report.eventName, ToSdk(*report.eventParameters));
  } else {
    SingularSdk().LogEvent(report.eventName);
  }
}

void SingularProvider::LogRevenue(const Purchase& purchase) {
  // Purchase has no separate name, so the product id serves as both. With a quantity of 1 the
  // amount equals the unit price: 4.99 is sent as both.
  SingularSdk().LogRevenue({.currency = kCurrency,
                            .amount = purchase.price,
                            .productSku = purchase.productId,
                            .productName = purchase.productId,
                            .quantity = 1,
                            .productPrice = purchase.price});
}

void SingularProvider::SetUserId(const std::string& userId) {
  SingularSdk().SetCustomUserId(userId);
}

}  // namespace varnock::Orlo::Analytics::Providers
