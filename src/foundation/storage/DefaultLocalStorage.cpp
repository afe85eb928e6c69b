/*
 * Stores typed values as engine preferences and keeps beside them one text that lists each key set
 * here with its type. A setter writes the value first, then reads the whole list, changes it and
 * writes it back. GetSerializedData walks that list and reads each value with the getter that
 * suits its recorded type.
 */
#include "foundation/storage/DefaultLocalStorage.h"

#include <fmt/core.h>

#include <utility>

#include "engine/Preferences.h"
#include "foundation/util/Logging.h"
#include "foundation/util/Maps.h"
#include "foundation/util/Text.h"

namespace varnock {
namespace {

// Reserved: the index sits among the values themselves, so no caller may use this key for its own
// data.
constexpr char kIndexKey[] = "__KEYS";
constexpr char TYPE_INT[] = "int";
constexpr char TYPE_LONG[] = "long";
constexpr char TYPE_FLOAT[] = "float";
constexpr char TYPE_STRING[] = "string";

// The type of each key, from the text "a:int,b:string".
JsonObject ReadIndex() {
  JsonObject index;
  for (const auto& entry : Split(Preferences::GetString(kIndexKey), LocalStorage::SEPARATOR)) {
    // The last colon splits the entry, so a key may hold colons itself: "player:1:int" gives the
    // key "player:1" and the type "int". An entry without a colon is skipped.
    const std::size_t colon = entry.rfind(':');
    if (colon != std::string::npos) index.Set(entry.substr(0, colon), entry.substr(colon + 1));
  }
  return index;
}

void WriteIndex(const JsonObject& index) {
  Preferences::SetString(kIndexKey, Util::ConvertToString(index));
}

void AddToIndex(std::string_view key, const char* type) {
  JsonObject index = ReadIndex();
  index.Set(key, type);
  WriteIndex(index);
}

}  // namespace

bool DefaultLocalStorage::HasKey(std::string_view key) const {
  return Preferences::HasKey(std::string(key));
}

int DefaultLocalStorage::GetInt(std::string_view key) const {
  return Preferences::GetInt(std::string(key));
}

float DefaultLocalStorage::GetFloat(std::string_view key) const {
  return Preferences::GetFloat(std::string(key));
}

std::optional<std::string> DefaultLocalStorage::GetString(std::string_view key) const {
  // Asked first, so that an absent key gives nullopt and can be told from a stored empty string.
  if (!HasKey(key)) return std::nullopt;
  return Preferences::GetString(std::string(key));
}

void DefaultLocalStorage::SetInt(std::string_view key, int value) {
  Preferences::SetInt(std::string(key), value);
  AddToIndex(key, TYPE_INT);
}

void DefaultLocalStorage::SetLong(std::string_view key, std::int64_t value) {
  // Checked before anything is written: 3000000000 is above 2147483647, so it throws and leaves
  // the old value and the index as they were.
  if (!std::in_range<int>(value)) throw std::out_of_range("a preference holds 32 bits");
  Preferences::SetInt(std::string(key), static_cast<int>(value));
  AddToIndex(key, TYPE_LONG);
}

void DefaultLocalStorage::SetFloat(std::string_view key, float value) {
  Preferences::SetFloat(std::string(key), value);
  AddToIndex(key, TYPE_FLOAT);
}

void DefaultLocalStorage::SetString(std::string_view key, std::string_view value) {
  Preferences::SetString(std::string(key), std::string(value));
  AddToIndex(key, TYPE_STRING);
}

void DefaultLocalStorage::DeleteKey(std::string_view key) {
  Preferences::DeleteKey(std::string(key));
  // The index is written back only when the key was in it.
  if (JsonObject index = ReadIndex(); index.Erase(key)) WriteIndex(index);
}

void DefaultLocalStorage::DeleteAll() {
  // Logged before the wipe, which removes the index as well and with it the count.
  Orlo::Util::Log(fmt::format("[DefaultLocalStorage] DeleteAll - {}", ReadIndex().size()));
  Preferences::DeleteAll();
  DeleteFiles();
}

void DefaultLocalStorage::Save() { Preferences::Save(); }

JsonObject DefaultLocalStorage::GetSerializedData() const {
  JsonObject data;
  for (const auto& [key, type] : ReadIndex()) {
    if (type == TYPE_STRING) {
      data.Set(key, GetStringOrDefault(key));
    } else if (type == TYPE_FLOAT) {
      data.Set(key, GetFloat(key));
    } else {
      // Both int and long come here, since SetLong stores its value as an int.
      data.Set(key, GetInt(key));
    }
  }
  return data;
}

}  // namespace varnock
