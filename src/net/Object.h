#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace varnock::net {

// A message lacks a key, holds a value of another type, or is not well formed.
class BadData : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Value;
struct Entry;
using Array = std::vector<Value>;

// The typed key-value object that carries the parameters of every request and reply. Keys keep
// the order in which they were put: `Object{{"action", 804}, {"player", Object{{"lid", 5}}}}`.
class Object {
 public:
  Object();
  Object(std::initializer_list<Entry> entries);
  explicit Object(std::vector<Entry> entries);
  // Defined where Entry is complete, which it cannot be until Value is.
  Object(const Object& other);
  Object(Object&& other) noexcept;
  Object& operator=(const Object& other);
  Object& operator=(Object&& other) noexcept;
  ~Object();

  // Adds the key, or replaces its value.
  Object& Put(std::string_view key, Value value);
  // Puts every entry of `other`.
  Object& PutAll(Object other);
  void Remove(std::string_view key);

  // False also for a key that holds null.
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const Value* Find(std::string_view key) const;
  const std::vector<Entry>& Entries() const { return entries_; }

  // These throw BadData when the key is missing or holds another type.
  const Value& Get(std::string_view key) const;
  bool GetBool(std::string_view key) const;
  int GetInt(std::string_view key) const;
  double GetDouble(std::string_view key) const;
  const std::string& GetString(std::string_view key) const;
  const Array& GetArray(std::string_view key) const;
  const Object& GetObject(std::string_view key) const;

  // These yield nothing for a missing key, and throw BadData only for another type.
  std::optional<bool> FindBool(std::string_view key) const;
  std::optional<int> FindInt(std::string_view key) const;
  std::optional<double> FindDouble(std::string_view key) const;
  std::optional<std::string> FindString(std::string_view key) const;
  const Array* FindArray(std::string_view key) const;
  const Object* FindObject(std::string_view key) const;

  // The order of the keys counts.
  bool operator==(const Object& other) const;

 private:
  std::vector<Entry> entries_;
};

class Value {
 public:
  using Variant =
      std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object>;

  Value() = default;
  // NOLINTBEGIN(google-explicit-constructor): the conversions let a message be written in braces.
  Value(bool flag) : data_(flag) {}
  template <std::integral Integer>
  Value(Integer number) : data_(static_cast<std::int64_t>(number)) {}
  Value(double number) : data_(number) {}
  Value(const char* text) : data_(std::string(text)) {}
  Value(std::string_view text) : data_(std::string(text)) {}
  Value(std::string text) : data_(std::move(text)) {}
  Value(Array array) : data_(std::move(array)) {}
  Value(Object object) : data_(std::move(object)) {}
  // NOLINTEND(google-explicit-constructor)

  bool IsNull() const { return std::holds_alternative<std::monostate>(data_); }
  bool IsString() const { return std::holds_alternative<std::string>(data_); }
  const Variant& Data() const { return data_; }

  // These throw BadData for another type. An int must fit; a double may be a whole number.
  bool AsBool() const;
  int AsInt() const;
  double AsDouble() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  const Object& AsObject() const;

  bool operator==(const Value& other) const;

 private:
  Variant data_;
};

struct Entry {
  std::string key;
  Value value;
};

// An array of the numbers, texts or objects in `items`.
template <class Items>
Array ToArray(const Items& items) {
  return Array(std::begin(items), std::end(items));
}

// Prints JSON.
std::ostream& operator<<(std::ostream& out, const Object& object);
std::ostream& operator<<(std::ostream& out, const Value& value);

}  // namespace varnock::net
