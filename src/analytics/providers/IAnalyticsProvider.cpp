/*
 * Holds what the provider adapters share: the fixed course of logging an event, the reading of a
 * purchase from a report, and conversions that keep absent values absent.
 */
#include "analytics/providers/IAnalyticsProvider.h"

#include <fmt/core.h>

#include "foundation/util/Maps.h"
#include "foundation/util/Text.h"

namespace varnock::Orlo::Analytics::Providers {

Purchase Purchase::From(const Report& report) {
  // Absent parameters are read as an empty object, so each field falls to its default. With only
  // "prodId" and "price" given, transactionId becomes "NA".
  const JsonObject parameters = report.eventParameters.value_or(JsonObject());
  const auto textOf = [&](const char* key) -> std::string {
    return parameters.Contains(key) ? parameters.At(key).ToString() : "NA";
  };
  return {.purchaseToken = report.eventToken,
          .productId = textOf("prodId"),
          .price = parameters.Contains("price") ? parameters.At("price").ToDouble() : 0,
          .transactionId = textOf("transactionId")};
}

void IAnalyticsProvider::LogEvent(const Report& report) {
  PreLogEvent(report);
  // IsInitialized is not checked on the way, so a provider that must wait for its service handles
  // that in Send. A throw there skips PostLogEvent.
  Send(report);
  PostLogEvent(report);
}

std::string IAnalyticsProvider::ToString() const {
  return fmt::format("[IAnalyticsProvider: ProviderName={}, IsInitialized={}]", ProviderName(),
                     TextOf(IsInitialized()));
}

std::optional<IAnalyticsProvider::Texts> IAnalyticsProvider::ConvertToStringDictionary(
    const EventParameters& values) {
  if (!values) return std::nullopt;
  return Util::ConvertStringObjectDictionaryToStringString(*values);
}

EventParameters IAnalyticsProvider::ConvertToObjectDictionary(const std::optional<Texts>& texts) {
  if (!texts) return std::nullopt;
  return Util::ConvertToGenericDictionary(*texts);
}

}  // namespace varnock::Orlo::Analytics::Providers
