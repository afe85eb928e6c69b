/*
 * Declares the interfaces through which the game reports to analytics, social, attribution and
 * push services, and the records passed along. Apart from IsInitialized the methods return
 * nothing; answers arrive through std::function, given as an argument, in PushOptions or as a
 * member of AttributionSdk.
 */
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

// What the game needs of the outside services. Every callback comes on the main thread, in a Pump.
namespace varnock::platform {

// A JSON object; null stands for none.
using SdkParameters = nlohmann::ordered_json;

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;

  virtual void Start(const std::string& apiKey) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  // json_fwd.hpp only declares the JSON type, so code that builds or reads properties must include
  // nlohmann/json.hpp.
  virtual void SetUserProperties(const SdkParameters& properties) = 0;
  virtual void LogEvent(const std::string& name, const SdkParameters& properties) = 0;
  virtual void StartSession() = 0;
  virtual void EndSession() = 0;
};

class SocialSdk {
 public:
  virtual ~SocialSdk() = default;

  virtual bool IsInitialized() = 0;
  virtual void Init(std::function<void()> onComplete) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name) = 0;
  virtual void LogPurchase(double amount, const std::string& currency,
                           const SdkParameters& parameters) = 0;
};

// Nothing here ties amount to quantity times productPrice, so whoever fills this in sets each of
// them.
struct Revenue {
  std::string currency;
  double amount = 0;
  std::string productSku;
  std::string productName;
  std::string productCategory;
  int quantity = 1;
  double productPrice = 0;
};

struct ResolvedLink {
  std::string deepLink;
  std::string passthrough;
};

class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;

  virtual void SetSocialAppId(const std::string& appId) = 0;
  virtual void Start(const std::string& key, const std::string& secret) = 0;
  virtual void LogEvent(const std::string& name) = 0;
  // Takes a parameter map, or an array of arguments.
  virtual void LogEvent(const std::string& name, const SdkParameters& parameters) = 0;
  virtual void LogRevenue(const Revenue& revenue) = 0;
  virtual void SetCustomUserId(const std::string& userId) = 0;
  virtual void SetPushToken(const std::string& token) = 0;

  // Both are empty until assigned, and calling an empty std::function throws, so an implementation
  // must test them first. Each has one receiver: a new assignment replaces the old.
  std::function<void(const ResolvedLink& link)> onLinkResolved;
  std::function<void(const std::string& deepLink)> onDeferredDeepLink;
};

struct PushNotification {
  std::string body;
  std::string displayType;
  std::string additionalData;  // a JSON object as text, or empty
};

struct PushOptions {
  std::string appId;
  std::function<void(const PushNotification&)> onOpened;
  std::function<void(const PushNotification&)> onReceived;
  bool showsWhileInFront = true;
};

class PushSdk {
 public:
  using IdsCallback = std::function<void(const std::string& userId, const std::string& pushToken)>;

  virtual ~PushSdk() = default;

  // Taken by value, so an implementation can keep the callbacks after this returns. What they
  // capture must live as long as they may be called.
  virtual void Start(PushOptions options) = 0;
  virtual void RequestIds(IdsCallback onAvailable) = 0;
  virtual void SendTag(const std::string& key, const std::string& value) = 0;
};

}  // namespace varnock::platform
