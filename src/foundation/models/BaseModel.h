#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/json/JsonValue.h"

namespace varnock::Orlo::Core {

// The models that `convert` makes of the objects in an array; other elements are skipped.
template <class Converter>
auto GetModelListFromArray(const JsonArray& array, const Converter& convert) {
  std::vector<std::invoke_result_t<const Converter&, JsonObjectPtr>> models;
  for (const JsonValue& element : array) {
    if (JsonObjectPtr record = element.AsObject()) models.push_back(convert(std::move(record)));
  }
  return models;
}

// A typed view of one JSON object. It copies nothing: reads and writes go to the record itself, and
// copies of a model share it. Without a record every key is absent.
class BaseModel {
 public:
  BaseModel() = default;
  explicit BaseModel(JsonObjectPtr record) : record_(std::move(record)) {}

  void UpdateDoc(JsonObjectPtr record) { record_ = std::move(record); }
  const JsonObjectPtr& GetRaw() const { return record_; }

  // 0 for an absent key; JsonError for a value that does not read as such a number.
  int GetInt(std::string_view key) const;
  std::uint32_t GetUInt(std::string_view key) const;
  std::int64_t GetLong(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  double GetDouble(std::string_view key) const;
  // False for an absent key; JsonError for a value that is not a boolean.
  bool GetBool(std::string_view key) const;
  // None unless the value is a string.
  std::optional<std::string> GetString(std::string_view key) const { return Get<std::string>(key); }
  // The text form of any value; "" for an absent key; JsonError for null.
  std::string GetAsString(std::string_view key) const;
  // The strings of the array under the key.
  std::vector<std::string> GetStringList(std::string_view key) const;

  // None unless the value is of that kind (see JsonValue::If).
  template <class T>
  std::optional<T> Get(std::string_view key) const {
    const JsonValue value = (*this)[key];
    if (const T* typed = value.If<T>()) return *typed;
    return std::nullopt;
  }

  // The member that the value names; JsonError when it names none.
  template <class Enum>
  Enum GetEnum(std::string_view key,
               std::initializer_list<std::pair<std::string_view, Enum>> members) const {
    const std::optional<std::string> wanted = GetString(key);
    for (const auto& [name, member] : members) {
      if (wanted == name) return member;
    }
    throw JsonError("\"" + std::string(key) + "\" names no member of its enumeration");
  }

  // `convert` gets a null record when the value is no object.
  template <class Converter>
  auto GetModel(std::string_view key, const Converter& convert) const {
    return convert((*this)[key].AsObject());
  }

  // None when the value is no array.
  template <class Converter>
  auto GetModelListFromArray(std::string_view key, const Converter& convert) const {
    const JsonArrayPtr array = (*this)[key].AsArray();
    return array ? std::optional(Core::GetModelListFromArray(*array, convert)) : std::nullopt;
  }

  bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
  // Does nothing without a record.
  void Set(std::string_view key, JsonValue value);
  // Null for an absent key.
  JsonValue operator[](std::string_view key) const;

  std::optional<std::string> Id() const;
  // Keeps the record's JSON text under `key` in the platform's store.
  void Save(std::string_view key) const;

  // Views of the very same record.
  bool operator==(const BaseModel&) const = default;

 private:
  const JsonValue* Find(std::string_view key) const;
  JsonValue NumberAt(std::string_view key) const;

  JsonObjectPtr record_;
};

}  // namespace varnock::Orlo::Core
