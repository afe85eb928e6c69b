#pragma once

#include <map>
#include <string>

#include "foundation/json/JsonValue.h"
#include "foundation/util/Text.h"

namespace varnock {
namespace Util {

// "a:1,b:2", in the map's order.
template <class Map>
std::string ConvertToString(const Map& map) {
  std::string text;
  for (const auto& [key, value] : map) text += TextOf(key) + ':' + TextOf(value) + ',';
  text.erase(text.find_last_not_of(',') + 1);
  return text;
}

// Of keys that give the same text, the first one stays.
template <class Map>
JsonObject ConvertToGenericDictionary(const Map& map) {
  JsonObject converted;
  for (const auto& [key, value] : map) {
    if (const std::string name = TextOf(key); !converted.Contains(name)) converted.Set(name, value);
  }
  return converted;
}

}  // namespace Util

namespace Orlo::Util {

using varnock::Util::ConvertToGenericDictionary, varnock::Util::ConvertToString;

// Throws JsonError for a value that is not a whole number.
std::map<std::string, int> ConvertStringObjectDictionaryToStringInt(const JsonObject& dictionary);
std::map<std::string, std::string> ConvertStringObjectDictionaryToStringString(
    const JsonObject& dictionary);

}  // namespace Orlo::Util

namespace DictionaryExtensions {

// Adds the common entries whose keys are missing. A map that is empty stays empty.
void Append(JsonObject& parameters, const JsonObject& commonParameters);

}  // namespace DictionaryExtensions
}  // namespace varnock
