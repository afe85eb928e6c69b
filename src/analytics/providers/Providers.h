#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/providers/IAnalyticsProvider.h"

namespace varnock::Orlo::Analytics {
namespace Providers {

class AmplitudeProvider : public IAnalyticsProvider {
 public:
  struct CustomMethods {
    static constexpr char StartSession[] = "startsession";
    static constexpr char EndSession[] = "endsession";
  };

  std::string ProviderName() const override { return ProviderTypes::Amplitude; }
  // Throws while the API key is still the placeholder.
  void Init() override;
  void LogCustom(const std::string& methodName) override;
  void SetUserId(const std::string& userId) override;

 private:
  void Send(const Report& report) override;
};

// Sends event names only. Those that come before the SDK is ready wait for it, each name once.
class FacebookProvider : public IAnalyticsProvider {
 public:
  std::string ProviderName() const override { return ProviderTypes::Facebook; }
  void Init() override;
  void LogRevenue(const Purchase& purchase) override;

 private:
  void Send(const Report& report) override;
  void CacheEvent(const std::string& eventName);
  void ClearCachedEvents() { cachedEvents_.clear(); }
  void OnInitComplete();

  std::vector<std::string> cachedEvents_;
};

class SingularProvider : public IAnalyticsProvider {
 public:
  std::string ProviderName() const override { return ProviderTypes::Singular; }
  void Init() override;
  void LogRevenue(const Purchase& purchase) override;
  void SetUserId(const std::string& userId) override;

 private:
  void Send(const Report& report) override;
};

}  // namespace Providers

namespace AnalyticsEventManager {

using ProviderTable = std::vector<std::unique_ptr<Analytics::Providers::IAnalyticsProvider>>;

// One provider for each type that has an active setting, in the settings' order. Built on first use
// and kept to the end of the process.
const ProviderTable& Providers();
// Has the next use build the table anew. For tests, which run many games in one.
void ForgetProviders();

}  // namespace AnalyticsEventManager
}  // namespace varnock::Orlo::Analytics
