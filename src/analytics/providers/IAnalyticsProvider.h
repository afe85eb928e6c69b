#pragma once

#include <map>
#include <optional>
#include <string>

#include "analytics/Parameters.h"

namespace varnock::Orlo::Analytics::Providers {

// The names by which the documents know the services. Three of them have a provider.
namespace ProviderTypes {
inline constexpr char Amplitude[] = "Amplitude";
inline constexpr char GoogleAnalytics[] = "GoogleAnalytics";
inline constexpr char Flurry[] = "Flurry";
inline constexpr char Localytics[] = "Localytics";
inline constexpr char Kochava[] = "Kochava";
inline constexpr char Facebook[] = "Facebook";
inline constexpr char Adjust[] = "Adjust";
inline constexpr char Singular[] = "Singular";
}  // namespace ProviderTypes

enum class ProviderTypeEnum {
  GoogleAnalytics,
  Flurry,
  Localytics,
  Amplitude,
  Facebook,
  Adjust,
  Singular
};

// An event as the providers receive it.
struct Report {
  std::string eventName;
  bool isRevenue = false;
  std::string eventToken;
  EventParameters eventParameters;
  EventParameters userParameters;
};

struct Purchase {
  std::string purchaseToken;
  std::string productId;
  double price = 0;
  std::string transactionId;

  // What a revenue event's parameters say; "NA" and 0 where they are silent.
  static Purchase From(const Report& report);
};

// The adapter between the dispatch and one outside service.
class IAnalyticsProvider {
 public:
  using Texts = std::map<std::string, std::string>;

  virtual ~IAnalyticsProvider() = default;

  virtual std::string ProviderName() const = 0;
  bool IsInitialized() const { return isInitialized_; }
  void IsInitialized(bool isInitialized) { isInitialized_ = isInitialized; }

  virtual void Init() { IsInitialized(true); }
  virtual void InitializeSubscribers() {}
  void LogEvent(const Report& report);
  virtual void LogCustom(const std::string& /*methodName*/) {}
  virtual void LogRevenue(const Purchase& /*purchase*/) {}
  virtual void SetUserId(const std::string& /*userId*/) {}

  std::string ToString() const;

  static std::optional<Texts> ConvertToStringDictionary(const EventParameters& values);
  static EventParameters ConvertToObjectDictionary(const std::optional<Texts>& texts);

 protected:
  virtual void PreLogEvent(const Report& /*report*/) {}
  virtual void Send(const Report& report) = 0;
  virtual void PostLogEvent(const Report& /*report*/) {}

 private:
  bool isInitialized_ = false;
};

}  // namespace varnock::Orlo::Analytics::Providers
