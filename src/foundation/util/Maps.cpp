/*
 * Copies JSON objects into maps of one value type, and merges shared parameters into a request's
 * own.
 */
#include "foundation/util/Maps.h"

namespace varnock {

std::map<std::string, int> Orlo::Util::ConvertStringObjectDictionaryToStringInt(
    const JsonObject& dictionary) {
  std::map<std::string, int> numbers;
  // The first value that cannot convert ends the call by exception, so a caller never gets a
  // partly filled map.
  for (const auto& [key, value] : dictionary) numbers.emplace(key, value.ToInt());
  return numbers;
}

std::map<std::string, std::string> Orlo::Util::ConvertStringObjectDictionaryToStringString(
    const JsonObject& dictionary) {
  std::map<std::string, std::string> texts;
  for (const auto& [key, value] : dictionary) texts.emplace(key, value.ToString());
  return texts;
}

void DictionaryExtensions::Append(JsonObject& parameters, const JsonObject& commonParameters) {
  if (parameters.empty()) return;
  for (const auto& [key, value] : commonParameters) {
    // Existing entries win: {"a":1} with the common {"a":2,"b":3} becomes {"a":1,"b":3}.
    if (!parameters.Contains(key)) parameters.Set(key, value);
  }
}

}  // namespace varnock
