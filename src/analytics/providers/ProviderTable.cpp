/*
 * Builds the list of providers from the settings on first request and keeps it until
 * ForgetProviders. The order of the settings is the order in which providers are started and
 * receive events.
 */
#include <optional>

#include "analytics/config/AnalyticsSettingsManager.h"
#include "analytics/providers/Providers.h"
#include "foundation/util/Lists.h"

namespace varnock::Orlo::Analytics {
namespace {

using namespace Providers;

// Built on first use.
std::optional<AnalyticsEventManager::ProviderTable> table;

// Null for a type that has no provider.
std::unique_ptr<IAnalyticsProvider> MakeProvider(std::string_view type) {
  if (type == ProviderTypes::Amplitude) return std::make_unique<AmplitudeProvider>();
  if (type == ProviderTypes::Facebook) return std::make_unique<FacebookProvider>();
  if (type == ProviderTypes::Singular) return std::make_unique<SingularProvider>();
  return nullptr;
}

AnalyticsEventManager::ProviderTable BuildTable() {
  AnalyticsEventManager::ProviderTable table;
  for (const AnalyticsSetting& setting : AnalyticsSettingsManager::Instance().Items()) {
    const std::string type = setting.ProviderType().value_or("");
    const auto isOfType = [&](const auto& provider) { return provider->ProviderName() == type; };
    // The first active setting of a type wins; a second one adds nothing, so no event is sent
    // twice. This relies on ProviderName() returning the text that MakeProvider was given.
    if (!setting.IsActive() || Util::Any(table, isOfType)) continue;
    if (auto provider = MakeProvider(type)) table.push_back(std::move(provider));
  }
  return table;
}

}  // namespace

const AnalyticsEventManager::ProviderTable& AnalyticsEventManager::Providers() {
  // A setting that becomes active after this adds no provider until the table is built anew.
  if (!table) table = BuildTable();
  return *table;
}

// Destroys the providers, so no reference taken from Providers() may be used after this call.
void AnalyticsEventManager::ForgetProviders() { table.reset(); }

}  // namespace varnock::Orlo::Analytics
