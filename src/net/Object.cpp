/*
 * Keeps a message as a list of keys and values and reads it back by type. Lookups go through
 * `Find`, a linear scan that treats a stored null as a missing key; `Get` turns that into
 * `BadData`, and `Value` checks the type through `Expect`. Pointers and references handed out
 * point into the object, so they must not outlive it or a change to it.
 */
#include "net/Object.h"

#include <algorithm>
#include <ostream>

#include "net/Wire.h"

namespace varnock::net {
namespace {

template <class Type>
const Type& Expect(const Value::Variant& data, const char* name) {
  if (const Type* value = std::get_if<Type>(&data)) return *value;
  throw BadData(std::string("expected ") + name);
}

}  // namespace

Object::Object() = default;
Object::Object(const Object& other) = default;
Object::Object(Object&& other) noexcept = default;
Object& Object::operator=(const Object& other) = default;
Object& Object::operator=(Object&& other) noexcept = default;
Object::~Object() = default;

// Entries are taken as they come, without a search for repeated keys. Of {"a", 1} and {"a", 2},
// lookups see 1 and `Put` replaces 1, while `Remove` erases both.
Object::Object(std::initializer_list<Entry> entries) : entries_(entries) {}
Object::Object(std::vector<Entry> entries) : entries_(std::move(entries)) {}

Object& Object::Put(std::string_view key, Value value) {
  for (Entry& entry : entries_) {
    if (entry.key != key) continue;
    // Replaced in place, so the key keeps its position, which counts when objects are compared.
    entry.value = std::move(value);
    return *this;
  }
  entries_.push_back({std::string(key), std::move(value)});
  return *this;
}

Object& Object::PutAll(Object other) {
  for (Entry& entry : other.entries_) Put(entry.key, std::move(entry.value));
  return *this;
}

void Object::Remove(std::string_view key) {
  std::erase_if(entries_, [key](const Entry& entry) { return entry.key == key; });
}

const Value* Object::Find(std::string_view key) const {
  for (const Entry& entry : entries_) {
    // The first match ends the search even when it holds null.
    if (entry.key == key) return entry.value.IsNull() ? nullptr : &entry.value;
  }
  return nullptr;
}

const Value& Object::Get(std::string_view key) const {
  if (const Value* value = Find(key)) return *value;
  throw BadData("missing key \"" + std::string(key) + '"');
}

bool Object::GetBool(std::string_view key) const { return Get(key).AsBool(); }
int Object::GetInt(std::string_view key) const { return Get(key).AsInt(); }
double Object::GetDouble(std::string_view key) const { return Get(key).AsDouble(); }
const std::string& Object::GetString(std::string_view key) const { return Get(key).AsString(); }
const Array& Object::GetArray(std::string_view key) const { return Get(key).AsArray(); }
const Object& Object::GetObject(std::string_view key) const { return Get(key).AsObject(); }

std::optional<bool> Object::FindBool(std::string_view key) const {
  return Has(key) ? std::optional(GetBool(key)) : std::nullopt;
}

std::optional<int> Object::FindInt(std::string_view key) const {
  return Has(key) ? std::optional(GetInt(key)) : std::nullopt;
}

std::optional<double> Object::FindDouble(std::string_view key) const {
  return Has(key) ? std::optional(GetDouble(key)) : std::nullopt;
}

std::optional<std::string> Object::FindString(std::string_view key) const {
  // A missing or null key gives nothing, but a number under the key still throws.
  return Has(key) ? std::optional(GetString(key)) : std::nullopt;
}

const Array* Object::FindArray(std::string_view key) const {
  return Has(key) ? &GetArray(key) : nullptr;
}

const Object* Object::FindObject(std::string_view key) const {
  return Has(key) ? &GetObject(key) : nullptr;
}

// Different lengths are unequal, so a null entry makes a difference here although lookups ignore
// it.
bool Object::operator==(const Object& other) const {
  return std::equal(
      entries_.begin(), entries_.end(), other.entries_.begin(), other.entries_.end(),
      [](const Entry& a, const Entry& b) { return a.key == b.key && a.value == b.value; });
}

bool Value::AsBool() const { return Expect<bool>(data_, "a flag"); }

int Value::AsInt() const {
  // A double is refused here even when it is whole, such as 3.0.
  const auto number = Expect<std::int64_t>(data_, "a whole number");
  // Without this check 2147483648 would not fit a 32-bit int and would come out as another number.
  if (!std::in_range<int>(number)) throw BadData("number out of range");
  return static_cast<int>(number);
}

double Value::AsDouble() const {
  // Whole numbers are stored as integers, so 5 has to be accepted where a double is wanted. Beyond
  // 2^53 the result may be rounded.
  if (const auto* whole = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*whole);
  return Expect<double>(data_, "a number");
}

const std::string& Value::AsString() const { return Expect<std::string>(data_, "a text"); }
const Array& Value::AsArray() const { return Expect<Array>(data_, "an array"); }
const Object& Value::AsObject() const { return Expect<Object>(data_, "an object"); }

// The stored type counts too: a whole 1 and a double 1.0 are unequal, though `AsDouble` gives the
// same for both.
bool Value::operator==(const Value& other) const { return data_ == other.data_; }

std::ostream& operator<<(std::ostream& out, const Object& object) { return out << Encode(object); }
std::ostream& operator<<(std::ostream& out, const Value& value) { return out << Encode(value); }

}  // namespace varnock::net
