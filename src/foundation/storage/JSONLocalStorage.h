#pragma once

#include <filesystem>

#include "foundation/storage/LocalStorage.h"
#include "platform/SafetyCopy.h"

namespace varnock {

// A store held in memory as one JSON object, and written whole to its file on every change.
// The file is replaced atomically, and one that did not parse is never overwritten. One that is
// missing, that a power cut has left blank, that does not parse, or that is far larger than any the
// store writes, is restored from its safety copy. One that cannot be read at all (a pipe or a
// device among them), whose copy is needed and cannot be read, or whose folder cannot be written,
// keeps the store from opening.
class JSONLocalStorage : public LocalStorage {
 public:
  static constexpr char FILENAME[] = "e9de9171-5352-4e90-8369-edc2ada14307";
  // Holds one folder per product.
  static std::filesystem::path FILE_ROOT_PATH();

  // Reads the product's file. Throws std::system_error, naming the folder, when it cannot be made
  // or written, and naming the file, when the file or the copy it needs exists but cannot be read.
  void Initialize(std::string_view productName) override;

  bool HasKey(std::string_view key) const override { return data_.Contains(key); }
  // Null for an absent key.
  JsonValue Get(std::string_view key) const { return data_.Get(key); }
  int GetInt(std::string_view key) const override;
  std::int64_t GetLong(std::string_view key) const override;
  float GetFloat(std::string_view key) const override;
  std::optional<std::string> GetString(std::string_view key) const override;

  void Set(std::string_view key, JsonValue value);
  void SetInt(std::string_view key, int value) override { Set(key, value); }
  void SetLong(std::string_view key, std::int64_t value) override { Set(key, value); }
  void SetFloat(std::string_view key, float value) override { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) override { Set(key, value); }

  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Save() override { WriteDataToFile(); }

  JsonObject GetSerializedData() const override { return data_; }
  JsonObject GetSerializedDataForHash() const override;

 protected:
  virtual std::string Serialize(const JsonObject& data) const;
  // None when the text is not that of a store.
  virtual std::optional<JsonObject> Deserialize(const std::string& text) const;

 private:
  void ReadDataFromFile();
  // Empty without a copy, and none when the copy does not read as a store. Throws as Initialize.
  std::optional<JsonObject> ReadSafetyCopy() const;
  void WriteDataToFile();

  std::filesystem::path file_;
  std::optional<platform::SafetyCopy> safetyCopy_;
  JsonObject data_;
  bool fileIsUnread_ = false;
};

}  // namespace varnock
