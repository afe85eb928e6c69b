#include "foundation/models/BaseConfig.h"

#include "foundation/json/Documents.h"
#include "foundation/util/Lists.h"

namespace varnock::Orlo::Core {
namespace {

std::vector<std::shared_ptr<IBaseConfig>> configurations;
std::vector<void (*)()> forgetters;

}  // namespace

JsonObjectPtr IBaseConfig::DeserializeFunc(std::string_view name) const {
  return Util::DeSerializeJsonDocFromCacheOrResource(name);
}

bool IBaseConfig::SerializeFunc(const std::filesystem::path& file, const JsonObjectPtr& doc) const {
  return Util::SerializeJsonDocToFile(file, doc);
}

void IBaseConfig::Load() {
  PreLoad();
  UpdateDoc(DeserializeFunc(ResourceName()));
  LoadItems();
  PostLoad();
}

const std::vector<std::shared_ptr<IBaseConfig>>& BaseConfigManager::Configurations() {
  return configurations;
}

void BaseConfigManager::AddConfiguration(std::shared_ptr<IBaseConfig> config) {
  if (!Util::Contains(configurations, config)) configurations.push_back(std::move(config));
}

IBaseConfig* BaseConfigManager::GetConfiguration(std::string_view resourceName) {
  for (const auto& config : configurations) {
    if (config->ResourceName() == resourceName) return config.get();
  }
  return nullptr;
}

void BaseConfigManager::ForgetAll() {
  for (void (*forget)() : forgetters) forget();
  configurations.clear();
}

void BaseConfigManager::OnForgetAll(void (*forget)()) { forgetters.push_back(forget); }

}  // namespace varnock::Orlo::Core
