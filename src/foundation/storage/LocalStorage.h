#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/JsonValue.h"

namespace varnock {

// The saved values of one product, by key. The stores handed out here write every change to disk
// before its setter returns. For the main thread.
class LocalStorage {
 public:
  static constexpr int DEFAULT_INT = 0;
  static constexpr std::int64_t DEFAULT_LONG = 0;
  static constexpr float DEFAULT_FLOAT = 0;
  static constexpr char DEFAULT_STRING[] = "";
  static constexpr char SEPARATOR = ',';

  // The platform's store.
  static LocalStorage& Instance();
  // A product's store. Going from one product to another reads that one's file again; the
  // reference stays good to the end of the process.
  static LocalStorage& GetLocalStorage(std::string_view productName);
  // Forgets every store, so that each is read again from the data folder on its next use, as in a
  // new process. For tests, which run many games in one; no reference handed out stays good.
  static void CloseAll();

  LocalStorage() = default;
  LocalStorage(const LocalStorage&) = delete;
  LocalStorage& operator=(const LocalStorage&) = delete;
  virtual ~LocalStorage() = default;

  virtual void Initialize(std::string_view productName) = 0;
  const std::string& ProductName() const { return productName_; }

  virtual bool HasKey(std::string_view key) const = 0;
  // 0 for an absent key; JsonError for a value that does not convert.
  virtual int GetInt(std::string_view key) const = 0;
  virtual std::int64_t GetLong(std::string_view key) const = 0;
  virtual float GetFloat(std::string_view key) const = 0;
  virtual std::optional<std::string> GetString(std::string_view key) const = 0;
  // None for an absent or empty text.
  std::optional<std::vector<std::string>> GetStringArray(std::string_view key) const;
  bool GetBool(std::string_view key) const { return GetInt(key) == 1; }

  int GetIntOrDefault(std::string_view key) const;
  std::int64_t GetLongOrDefault(std::string_view key) const;
  float GetFloatOrDefault(std::string_view key, float defValue = DEFAULT_FLOAT) const;
  std::string GetStringOrDefault(std::string_view key) const;
  bool GetBoolOrDefault(std::string_view key) const { return GetIntOrDefault(key) == 1; }

  // Read the store only while `current` holds no value yet.
  static int GenericGet(std::string_view key, int& current, const LocalStorage& store);
  static float GenericGet(std::string_view key, float& current, const LocalStorage& store);

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetLong(std::string_view key, std::int64_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  void SetStringArray(std::string_view key, const std::vector<std::string>& values);
  void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
  // Both stop at the ends of the int range.
  void Increment(std::string_view key);
  void Decrement(std::string_view key);

  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  static void DeleteFiles();

  virtual void Save() = 0;
  virtual void SaveWithHash() { Save(); }
  virtual bool ValidateStorage() const { return true; }

  virtual JsonObject GetSerializedData() const = 0;
  virtual JsonObject GetSerializedDataForHash() const = 0;
  // For people to read: { "a":1, "b":"text" }
  static std::string GetSerializedDataJSON(const JsonObject& data);
  std::string GetSerializedDataJSON() const;
  std::string GetSerializeDataForHashJSON() const;
  // Imports old data, each value as the first of int, float and text that it reads as.
  bool DeserializeData(const JsonObject& data);

 protected:
  std::string productName_;
};

}  // namespace varnock
