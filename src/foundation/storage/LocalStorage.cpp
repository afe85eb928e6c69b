#include "foundation/storage/LocalStorage.h"

#include <fmt/core.h>

#include <climits>
#include <map>
#include <optional>

#include "foundation/constants/KTConstants.h"
#include "foundation/storage/KeyLists.h"
#include "foundation/storage/ROTSecuredLocalStorage.h"
#include "foundation/util/Lists.h"
#include "foundation/util/Logging.h"
#include "foundation/util/ParseNumber.h"
#include "foundation/util/Text.h"
#include "platform/Platform.h"

namespace varnock {
namespace {

struct Stores {
  std::optional<ROTSecuredLocalStorage> platform;
  std::map<std::string, ROTSecuredLocalStorage> products;
  LocalStorage* open = nullptr;
};

Stores& TheStores() {
  static Stores stores;
  return stores;
}

}  // namespace

LocalStorage& LocalStorage::Instance() {
  std::optional<ROTSecuredLocalStorage>& store = TheStores().platform;
  if (!store) store.emplace(KTConstants::PlatformAppName);
  return *store;
}

LocalStorage& LocalStorage::GetLocalStorage(std::string_view productName) {
  if (productName == KTConstants::PlatformAppName) return Instance();

  Stores& stores = TheStores();
  if (!stores.open || stores.open->ProductName() != productName) {
    const auto [entry, isNew] = stores.products.try_emplace(std::string(productName), productName);
    if (!isNew) entry->second.Initialize(productName);
    stores.open = &entry->second;
  }
  return *stores.open;
}

void LocalStorage::CloseAll() {
  Stores& stores = TheStores();
  stores.open = nullptr;
  stores.products.clear();
  stores.platform.reset();
}

std::optional<std::vector<std::string>> LocalStorage::GetStringArray(std::string_view key) const {
  const std::string text = GetStringOrDefault(key);
  if (text.empty()) return std::nullopt;
  return Split(text, SEPARATOR);
}

int LocalStorage::GetIntOrDefault(std::string_view key) const {
  return HasKey(key) ? GetInt(key) : DEFAULT_INT;
}

std::int64_t LocalStorage::GetLongOrDefault(std::string_view key) const {
  return HasKey(key) ? GetLong(key) : DEFAULT_LONG;
}

float LocalStorage::GetFloatOrDefault(std::string_view key, float defValue) const {
  return HasKey(key) ? GetFloat(key) : defValue;
}

std::string LocalStorage::GetStringOrDefault(std::string_view key) const {
  return GetString(key).value_or(DEFAULT_STRING);
}

int LocalStorage::GenericGet(std::string_view key, int& current, const LocalStorage& store) {
  if (current < 1) current = store.GetInt(key);
  return current;
}

float LocalStorage::GenericGet(std::string_view key, float& current, const LocalStorage& store) {
  if (current == 0) current = store.GetFloat(key);
  return current;
}

void LocalStorage::SetStringArray(std::string_view key, const std::vector<std::string>& values) {
  SetString(key, Join(values, std::string{SEPARATOR}));
}

void LocalStorage::Increment(std::string_view key) {
  SetInt(key, std::min(GetIntOrDefault(key), INT_MAX - 1) + 1);
}

void LocalStorage::Decrement(std::string_view key) {
  SetInt(key, std::max(GetIntOrDefault(key), INT_MIN + 1) - 1);
}

void LocalStorage::DeleteFiles() {
  if (std::filesystem::remove(platform::Get().folders.data / "someFileName")) {
    Orlo::Util::Log("deleting opponents file ");
  }
}

std::string LocalStorage::GetSerializedDataJSON(const JsonObject& data) {
  const auto entries = Util::Select(data, [](const JsonObject::value_type& entry) {
    const auto& [key, value] = entry;
    const bool isNumber = value.If<std::int64_t>() || value.If<float>() || value.If<double>();
    return fmt::format("\"{0}\":{1}{2}{1}", key, isNumber ? "" : "\"", value.ToString());
  });
  return fmt::format("{{ {} }}", Join(entries, ", "));
}

std::string LocalStorage::GetSerializedDataJSON() const {
  return GetSerializedDataJSON(GetSerializedData());
}

std::string LocalStorage::GetSerializeDataForHashJSON() const {
  return GetSerializedDataJSON(GetSerializedDataForHash());
}

bool LocalStorage::DeserializeData(const JsonObject& data) {
  for (const auto& [key, value] : data) {
    if (Util::Contains(LocalStorageKeys::MIGRATION_KEYS_TO_IGNORE, key)) continue;
    const std::string text = value.ToString();
    if (const auto whole = ParseNumber<int>(text)) {
      SetInt(key, *whole);
    } else if (const auto fraction = ParseNumber<float>(text)) {
      SetFloat(key, *fraction);
    } else {
      SetString(key, text);
    }
  }
  return true;
}

}  // namespace varnock
