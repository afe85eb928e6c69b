#pragma once

#include "foundation/storage/JSONLocalStorage.h"

namespace varnock {

// The store that the game uses: its file is scrambled with ROT47, and "hash_key" holds a hash of
// the important keys. Neither is a secret; what protects the file is its permissions.
class ROTSecuredLocalStorage final : public JSONLocalStorage {
 public:
  static constexpr char VN_RANDOM[] = "k7Qm2xVd9LwR4tZc8NbH3yFs6JpE1uG";

  explicit ROTSecuredLocalStorage(std::string_view productName);

  void SetInt(std::string_view key, int value) override;
  void SetLong(std::string_view key, std::int64_t value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void SaveWithHash() override;

  // The important values joined with commas, then the salt and the device's identifier.
  std::string HashInput() const;

  static std::string ROT47(std::string text);
  // ROT47, then Base64; and back.
  static std::string Encode(std::string_view text);
  static std::string Decode(std::string_view encoded);

 private:
  std::string Serialize(const JsonObject& data) const override;
  std::optional<JsonObject> Deserialize(const std::string& text) const override;

  void RehashAfterChangeOf(std::string_view key);
};

}  // namespace varnock
