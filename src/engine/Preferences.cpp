/*
 * Keeps the preferences as one JSON object in memory, loaded by the first call that needs it and
 * written back whole by Save.
 */
#include "engine/Preferences.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "engine/Errors.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace varnock::Preferences {
namespace {

using Json = nlohmann::json;

std::filesystem::path File() { return platform::Get().folders.data / "preferences.json"; }

// Read on first use.
std::optional<Json> values;

Json& Values() {
  if (!values) {
    Json stored;
    Errors::Catch("Preferences",
                  [&] { stored = Json::parse(platform::ReadFile(File()).value_or("{}")); });
    // Anything but an object, such as a top-level array, counts as no preferences, so the lookups
    // by key below can rely on an object.
    values = stored.is_object() ? stored : Json::object();
  }
  return *values;
}

template <class T>
T Get(const std::string& key, bool (Json::*hasType)() const, const T& fallback) {
  // Uses find, so that reading an absent key does not add it.
  const auto found = Values().find(key);
  return found != Values().end() && (*found.*hasType)() ? found->get<T>() : fallback;
}

}  // namespace

int GetInt(const std::string& key, int fallback) {
  return Get(key, &Json::is_number_integer, fallback);
}
// An integer does not pass as a float: a key set by SetInt yields the fallback here. A float of 2
// is written as 2.0 and so keeps its type through the file.
float GetFloat(const std::string& key, float fallback) {
  return Get(key, &Json::is_number_float, fallback);
}
std::string GetString(const std::string& key, const std::string& fallback) {
  return Get(key, &Json::is_string, fallback);
}

void SetInt(const std::string& key, int value) { Values()[key] = value; }
void SetFloat(const std::string& key, float value) { Values()[key] = value; }
void SetString(const std::string& key, const std::string& value) { Values()[key] = value; }

bool HasKey(const std::string& key) { return Values().contains(key); }
void DeleteKey(const std::string& key) { Values().erase(key); }
void DeleteAll() { Values().clear(); }

void Save() {
  // With `replace`, bytes that are not valid UTF-8 become replacement characters, where the
  // default would throw and nothing would be written.
  platform::WriteFileAtomically(File(),
                                Values().dump(-1, ' ', false, Json::error_handler_t::replace));
}

// Changes not yet saved are lost.
void Forget() { values.reset(); }

}  // namespace varnock::Preferences
