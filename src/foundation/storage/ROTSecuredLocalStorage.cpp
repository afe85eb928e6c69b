#include "foundation/storage/ROTSecuredLocalStorage.h"

#include "foundation/storage/KeyLists.h"
#include "foundation/util/Hash.h"
#include "foundation/util/Lists.h"
#include "foundation/util/Text.h"
#include "platform/Platform.h"

namespace varnock {

ROTSecuredLocalStorage::ROTSecuredLocalStorage(std::string_view productName) {
  JSONLocalStorage::Initialize(productName);
}

void ROTSecuredLocalStorage::SetInt(std::string_view key, int value) { SetLong(key, value); }

void ROTSecuredLocalStorage::SetLong(std::string_view key, std::int64_t value) {
  JSONLocalStorage::SetLong(key, value);
  RehashAfterChangeOf(key);
}

void ROTSecuredLocalStorage::SetString(std::string_view key, std::string_view value) {
  JSONLocalStorage::SetString(key, value);
  RehashAfterChangeOf(key);
}

void ROTSecuredLocalStorage::DeleteKey(std::string_view key) {
  JSONLocalStorage::DeleteKey(key);
  RehashAfterChangeOf(key);
}

void ROTSecuredLocalStorage::SaveWithHash() { Set("hash_key", Util::SHA1Encode(HashInput())); }

std::string ROTSecuredLocalStorage::HashInput() const {
  const auto values = Util::Select(LocalStorageKeys::IMPORTANT_KEYS, [this](std::string_view key) {
    return GetStringOrDefault(key);
  });
  return Join(values, ",") + VN_RANDOM + platform::Get().device->Id();
}

std::string ROTSecuredLocalStorage::ROT47(std::string text) {
  return Util::ROT47Str(std::move(text));
}

std::string ROTSecuredLocalStorage::Encode(std::string_view text) {
  return ToBase64(ROT47(std::string(text)));
}

std::string ROTSecuredLocalStorage::Decode(std::string_view encoded) {
  return ROT47(FromBase64(encoded));
}

std::string ROTSecuredLocalStorage::Serialize(const JsonObject& data) const {
  return ROT47(JSONLocalStorage::Serialize(data));
}

std::optional<JsonObject> ROTSecuredLocalStorage::Deserialize(const std::string& text) const {
  return JSONLocalStorage::Deserialize(ROT47(text));
}

void ROTSecuredLocalStorage::RehashAfterChangeOf(std::string_view key) {
  if (Util::Contains(LocalStorageKeys::IMPORTANT_KEYS, key)) SaveWithHash();
}

}  // namespace varnock
