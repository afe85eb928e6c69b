#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace varnock {

class JsonValue;
class JsonObject;
using JsonArray = std::vector<JsonValue>;
// A null pointer is "no object" or "no array".
using JsonObjectPtr = std::shared_ptr<JsonObject>;
using JsonArrayPtr = std::shared_ptr<JsonArray>;

// Text that is not JSON, or a value that is not of the kind asked for.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One value of a document. Copies share their object or array, so a model can keep and edit one
// record of a document whatever happens to the rest of it.
class JsonValue {
 public:
  JsonValue() = default;
  JsonValue(std::nullptr_t) {}
  JsonValue(std::same_as<bool> auto flag) : value_(flag) {}
  template <std::integral Integer>
  requires(!std::same_as<Integer, bool>) JsonValue(Integer number)
      : value_(static_cast<std::int64_t>(number)) {}
  JsonValue(float number) : value_(number) {}
  JsonValue(double number) : value_(number) {}
  JsonValue(std::string text) : value_(std::move(text)) {}
  JsonValue(std::string_view text) : value_(std::string(text)) {}
  JsonValue(const char* text) : value_(std::string(text)) {}
  JsonValue(JsonArrayPtr array);
  JsonValue(JsonObjectPtr object);
  JsonValue(JsonArray array);
  JsonValue(JsonObject object);

  // Throws JsonError for text that is not JSON.
  static JsonValue Parse(std::string_view text);
  // The compact JSON text. A float is written with up to seven significant digits.
  std::string Dump() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  // Null unless the value is of that kind: bool, std::int64_t, float, double, std::string,
  // JsonArrayPtr or JsonObjectPtr.
  template <class T>
  const T* If() const {
    return std::get_if<T>(&value_);
  }
  // Null for a value of another kind.
  JsonObjectPtr AsObject() const;
  JsonArrayPtr AsArray() const;

  // The text form: a string itself, a number's digits, "True" or "False", the JSON text of an
  // object or array, and "" for null.
  std::string ToString() const;
  // The text form read as a number; JsonError when it is not one of that type.
  int ToInt() const;
  std::uint32_t ToUInt() const;
  std::int64_t ToLong() const;
  float ToFloat() const;
  double ToDouble() const;

  // Same kind and same content.
  bool operator==(const JsonValue& other) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, float, double, std::string, JsonArrayPtr,
               JsonObjectPtr>
      value_;
};

// Values by key, in the order in which the keys were first added.
class JsonObject {
 public:
  using value_type = std::pair<std::string, JsonValue>;
  using const_iterator = std::vector<value_type>::const_iterator;

  JsonObject() = default;
  JsonObject(std::initializer_list<value_type> entries);

  // Null when the key is absent.
  const JsonValue* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  // Throws std::out_of_range when the key is absent.
  const JsonValue& At(std::string_view key) const;
  // A null value when the key is absent.
  JsonValue Get(std::string_view key) const;
  // Adds the key, with a null value, when it is absent.
  JsonValue& operator[](std::string_view key);
  void Set(std::string_view key, JsonValue value) { (*this)[key] = std::move(value); }
  // Tells whether the key was there.
  bool Erase(std::string_view key);

  std::string Dump() const { return JsonValue(*this).Dump(); }

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // The order of the keys does not count.
  bool operator==(const JsonObject& other) const;

 private:
  std::vector<value_type> entries_;
};

}  // namespace varnock
