#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/JsonValue.h"
#include "foundation/util/Text.h"

// A reader gives null for a document that is missing, is empty or holds `null`. It throws JsonError
// for one that holds anything but an object, and for a file that is not JSON; a packaged resource
// that is not JSON counts as missing. A writer answers false on any failure.
//
// Util scrambles its files with ROT47 and looks in the data folder; Orlo::Util writes plain text
// and looks in the cache folder.
namespace varnock {

// Turns a document's text into the text of its file, or back. An empty one changes nothing.
using TextCoder = std::function<std::string(std::string)>;

namespace Util {

inline constexpr auto JSON_ENCODER_DECODER = ROT47Str;

// Strict: the empty text is an error too.
JsonObjectPtr DeSerializeJSON(std::string_view jsonStr);
std::optional<std::string> ReadTextFromResource(std::string_view resourceName);
JsonObjectPtr DeSerializeJsonDocFromResource(std::string_view resourceName);
JsonObjectPtr DeSerializeJsonDocFromFile(const std::filesystem::path& filePath,
                                         const TextCoder& decodeMethod = JSON_ENCODER_DECODER);
JsonObjectPtr DeSerializeJsonDocFromCacheOrResource(std::string_view resourceName);
bool SerializeJsonDocToFile(const std::filesystem::path& filePath, const JsonObjectPtr& jsonDoc,
                            const TextCoder& encodeMethod = JSON_ENCODER_DECODER);
std::filesystem::path FileUpdateLocation();

// Read anew on every call; the names are the list under "Names". Null when there is no such object.
JsonObjectPtr NickNamesJson();

}  // namespace Util

namespace Orlo::Util {

inline constexpr auto JSON_ENCODER_DECODER = [](std::string text) { return text; };

using varnock::Util::DeSerializeJSON, varnock::Util::ReadTextFromResource;

JsonObjectPtr DeSerializeJsonDocFromResource(std::string_view resourceName,
                                             const TextCoder& decodeMethod = {});
JsonObjectPtr DeSerializeJsonDocFromFile(const std::filesystem::path& filePath,
                                         const TextCoder& decodeMethod = JSON_ENCODER_DECODER);
JsonObjectPtr DeSerializeJsonDocFromCacheOrResource(std::string_view resourceName,
                                                    const TextCoder& decodeMethod = {});
JsonObjectPtr DeSerializeEncodedJsonDocFromCacheOrResource(std::string_view resourceName);
bool SerializeJsonDocToFile(const std::filesystem::path& filePath, const JsonObjectPtr& jsonDoc,
                            const TextCoder& encodeMethod = JSON_ENCODER_DECODER);
bool SerializeJsonDocToEncodedFile(const std::filesystem::path& filePath,
                                   const JsonObjectPtr& jsonDoc);
std::filesystem::path FileUpdateLocation();
// In the cache folder when the file is there, else in the data folder. The name is appended as it
// stands, so it should begin with "/".
std::filesystem::path GetFilePath(std::string_view resourceName);

// `T` is one of the kinds of JsonValue::If. A null element stays none; one of another kind throws.
template <class T>
std::optional<std::vector<std::optional<T>>> ConvertToListFromJsonArray(const JsonArrayPtr& array) {
  if (!array) return std::nullopt;
  std::vector<std::optional<T>> list;
  for (const JsonValue& element : *array) {
    const T* typed = element.If<T>();
    if (!typed && !element.IsNull()) throw JsonError(element.Dump() + " is of another kind");
    list.push_back(typed ? std::optional(*typed) : std::nullopt);
  }
  return list;
}

}  // namespace Orlo::Util
}  // namespace varnock
