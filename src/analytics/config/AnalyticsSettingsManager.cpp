/*
 * Answers whether an analytics provider is configured and active, and which events it takes. The
 * queries go through SettingOf and read the setting it finds. A provider without a setting counts
 * as inactive, yet excludes no event and includes every one, and the two event queries do not look
 * at the active flag. A caller that needs the full answer must therefore combine them.
 */
#include "analytics/config/AnalyticsSettingsManager.h"

#include <fmt/core.h>

#include "analytics/config/Flag.h"
#include "engine/Errors.h"
#include "foundation/constants/KTConstants.h"
#include "foundation/util/Lists.h"

namespace varnock::Orlo::Analytics {
namespace {

// A setting that has no type matches no query, not even one for an empty type, because an empty
// optional never equals a string.
std::optional<AnalyticsSetting> SettingOf(std::string_view providerType) {
  return Util::FirstOrDefault(
      AnalyticsSettingsManager::Instance().Items(),
      [&](const AnalyticsSetting& setting) { return setting.ProviderType() == providerType; });
}

}  // namespace

bool AnalyticsSetting::IsActive() const { return ReadFlag(*this, "isact"); }

std::vector<AnalyticsGroup> AnalyticsSetting::GroupList() const {
  const auto toGroup = [](JsonObjectPtr record) { return AnalyticsGroup(std::move(record)); };
  return GetModelListFromArray("grp", toGroup).value_or(std::vector<AnalyticsGroup>());
}

bool AnalyticsSettingsManager::ProviderExists(std::string_view providerType) {
  return SettingOf(providerType).has_value();
}

bool AnalyticsSettingsManager::IsProviderActive(std::string_view providerType) {
  const auto setting = SettingOf(providerType);
  return setting && setting->IsActive();
}

bool AnalyticsSettingsManager::IsEventExcluded(std::string_view providerType,
                                               std::string_view eventName) {
  const auto setting = SettingOf(providerType);
  return setting && Util::Contains(setting->ExcludeEvents(), eventName);
}

bool AnalyticsSettingsManager::IsEventIncluded(std::string_view providerType,
                                               std::string_view eventName, std::string_view grpId) {
  const auto setting = SettingOf(providerType);
  if (!setting) return true;
  const auto group = Util::FirstOrDefault(
      setting->GroupList(), [&](const AnalyticsGroup& entry) { return entry.Id() == grpId; });
  // If group "a" includes only "win", then "win" passes for "a" and "lose" does not, while a group
  // the setting lacks lets both through. A group with an empty list blocks every event.
  return !group || Util::Contains(group->IncludeEvents(), eventName);
}

std::string AnalyticsSettingsManager::ResourceName() const {
  return fmt::format("{}/{}", KTConstants::PlatformAppName,
                     AnalyticsSettingsJSONFields::JSONFileName);
}

JsonObjectPtr AnalyticsSettingsManager::DeserializeFunc(std::string_view name) const {
  // Assigned only inside the callback, so a read that throws leaves it null.
  JsonObjectPtr document;
  Errors::Catch(name, [&] { document = BaseConfig::DeserializeFunc(name); });
  return document;
}

}  // namespace varnock::Orlo::Analytics
