/*
 * Implements the value and object types behind the JSON documents. Numeric reads go through the
 * text form, so the string "12" and the number 12 both read as 12. An object is a vector of pairs
 * searched from the front, which keeps insertion order but makes each lookup linear.
 */
#include "foundation/json/JsonValue.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/util/ParseNumber.h"

namespace varnock {
namespace {

template <class Number>
Number ReadNumber(const JsonValue& value, std::string_view expected) {
  if (const auto number = ParseNumber<Number>(value.ToString())) return *number;
  throw JsonError(fmt::format("{} is not {}", value.Dump(), expected));
}

}  // namespace

JsonValue::JsonValue(JsonArrayPtr array) {
  // A null pointer leaves the value null, so a stored pointer is never null, and AsArray giving
  // null always means another kind.
  if (array) value_ = std::move(array);
}

JsonValue::JsonValue(JsonObjectPtr object) {
  if (object) value_ = std::move(object);
}

JsonValue::JsonValue(JsonArray array) : value_(std::make_shared<JsonArray>(std::move(array))) {}

JsonValue::JsonValue(JsonObject object) : value_(std::make_shared<JsonObject>(std::move(object))) {}

JsonObjectPtr JsonValue::AsObject() const {
  const auto* object = If<JsonObjectPtr>();
  return object ? *object : nullptr;
}

JsonArrayPtr JsonValue::AsArray() const {
  const auto* array = If<JsonArrayPtr>();
  return array ? *array : nullptr;
}

std::string JsonValue::ToString() const {
  if (const auto* text = If<std::string>()) return *text;
  if (const auto* number = If<std::int64_t>()) return std::to_string(*number);
  if (const auto* number = If<float>()) return fmt::format("{:.7g}", *number);
  if (const auto* number = If<double>()) return fmt::format("{}", *number);
  if (const auto* flag = If<bool>()) return *flag ? "True" : "False";
  // Only objects and arrays reach Dump here. Dump itself comes back to ToString for a float, but
  // floats have returned above, so the two cannot call each other endlessly.
  return IsNull() ? "" : Dump();
}

int JsonValue::ToInt() const { return ReadNumber<int>(*this, "a 32-bit integer"); }

std::uint32_t JsonValue::ToUInt() const {
  return ReadNumber<std::uint32_t>(*this, "an unsigned 32-bit integer");
}

std::int64_t JsonValue::ToLong() const {
  return ReadNumber<std::int64_t>(*this, "a 64-bit integer");
}

float JsonValue::ToFloat() const {
  // Skips the text form, which keeps only seven significant digits and could change the float.
  const auto* exact = If<float>();
  return exact ? *exact : ReadNumber<float>(*this, "a number");
}

// A float also takes the route through text, so 0.1f gives 0.1 and not 0.10000000149.
double JsonValue::ToDouble() const { return ReadNumber<double>(*this, "a number"); }

bool JsonValue::operator==(const JsonValue& other) const {
  // Without these two tests the variant would compare pointers, and equal documents parsed
  // separately would differ.
  if (AsObject() && other.AsObject()) return *AsObject() == *other.AsObject();
  if (AsArray() && other.AsArray()) return *AsArray() == *other.AsArray();
  // Different kinds are unequal even when the numbers match: the integer 1 is not the double 1.0.
  return value_ == other.value_;
}

JsonObject::JsonObject(std::initializer_list<value_type> entries) {
  // A repeated key keeps its first place and takes the last value: a=1, b=2, a=3 gives a=3, b=2.
  for (const auto& [key, value] : entries) Set(key, value);
}

// The pointer leads into entries_, so adding or erasing a key can invalidate it.
const JsonValue* JsonObject::Find(std::string_view key) const {
  for (const auto& [name, value] : entries_) {
    if (name == key) return &value;
  }
  return nullptr;
}

const JsonValue& JsonObject::At(std::string_view key) const {
  if (const JsonValue* value = Find(key)) return *value;
  throw std::out_of_range(fmt::format("there is no key \"{}\"", key));
}

JsonValue JsonObject::Get(std::string_view key) const {
  const JsonValue* value = Find(key);
  return value ? *value : JsonValue();
}

JsonValue& JsonObject::operator[](std::string_view key) {
  for (auto& [name, value] : entries_) {
    if (name == key) return value;
  }
  // Adding may move the entries, so references from earlier calls must not be used afterwards.
  return entries_.emplace_back(key, JsonValue()).second;
}

bool JsonObject::Erase(std::string_view key) {
  return std::erase_if(entries_, [key](const value_type& entry) { return entry.first == key; }) > 0;
}

bool JsonObject::operator==(const JsonObject& other) const {
  // Compares the sizes first, then matches whole pairs. The cost can grow with the square of the
  // size when the orders differ.
  return std::is_permutation(begin(), end(), other.begin(), other.end());
}

}  // namespace varnock
