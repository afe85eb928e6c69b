#pragma once

#include "foundation/storage/LocalStorage.h"

namespace varnock {

// A store over the engine's preferences, whose changes reach the disk on Save. Preferences cannot
// be listed, so it keeps an index of its own keys and their types among them.
class DefaultLocalStorage final : public LocalStorage {
 public:
  void Initialize(std::string_view) override {}

  bool HasKey(std::string_view key) const override;
  int GetInt(std::string_view key) const override;
  std::int64_t GetLong(std::string_view key) const override { return GetInt(key); }
  float GetFloat(std::string_view key) const override;
  std::optional<std::string> GetString(std::string_view key) const override;

  void SetInt(std::string_view key, int value) override;
  // Throws std::out_of_range for a value that an int cannot hold.
  void SetLong(std::string_view key, std::int64_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;

  void DeleteKey(std::string_view key) override;
  // Clears every preference, also those that it did not set.
  void DeleteAll() override;
  void Save() override;

  JsonObject GetSerializedData() const override;
  JsonObject GetSerializedDataForHash() const override { return {}; }
};

}  // namespace varnock
