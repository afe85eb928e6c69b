#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/models/BaseConfig.h"

namespace varnock::Orlo::Analytics {

namespace AnalyticsSettingsJSONFields {
inline constexpr char RootKey[] = "analytics";
inline constexpr char JSONFileName[] = "jsons/analytics";
}  // namespace AnalyticsSettingsJSONFields

class AnalyticsGroup : public Core::BaseModel {
 public:
  using BaseModel::BaseModel;

  std::vector<std::string> IncludeEvents() const { return GetStringList("incl"); }
};

class AnalyticsSetting : public Core::BaseModel {
 public:
  using BaseModel::BaseModel;

  std::optional<std::string> ProviderType() const { return GetString("prov"); }
  bool IsActive() const;
  std::vector<std::string> ExcludeEvents() const { return GetStringList("excl"); }
  std::vector<AnalyticsGroup> GroupList() const;
};

// Which providers may be fed. Each query looks only at the first setting of the provider's type.
class AnalyticsSettingsManager
    : public Core::BaseConfig<AnalyticsSettingsManager, AnalyticsSetting> {
 public:
  static bool ProviderExists(std::string_view providerType);
  static bool IsProviderActive(std::string_view providerType);
  static bool IsEventExcluded(std::string_view providerType, std::string_view eventName);
  // True unless the provider has that group and the group leaves the event out.
  static bool IsEventIncluded(std::string_view providerType, std::string_view eventName,
                              std::string_view grpId = "");

  std::string ResourceName() const override;
  std::string RootKey() const override { return AnalyticsSettingsJSONFields::RootKey; }
  // A damaged document is reported, and switches every provider off.
  JsonObjectPtr DeserializeFunc(std::string_view name) const override;
};

}  // namespace varnock::Orlo::Analytics
