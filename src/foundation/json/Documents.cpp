/*
 * Moves JSON documents between text and objects. Reading goes through Decoded, then the parser,
 * then in most cases RootObject, which turns away a root of the wrong kind. Both namespaces share
 * the same helpers and differ in the folder and the coder they pass.
 */
#include "foundation/json/Documents.h"

#include "engine/Resources.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace varnock {
namespace {

namespace fs = std::filesystem;

constexpr char kUpdateFolder[] = "njfu";

const platform::Folders& Folders() { return platform::Get().folders; }

// Editors on some systems put a byte-order mark before the text.
std::string Decoded(std::optional<std::string> content, const TextCoder& decode) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Missing content becomes empty text, so callers handle the two alike. The mark is removed
  // before decoding because it stands outside the encoded text.
  std::string text = std::move(content).value_or("");
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return decode && !text.empty() ? decode(std::move(text)) : text;
}

JsonObjectPtr RootObject(const JsonValue& root) {
  // A root of `[1]` throws, while `null` passes the test and comes back as a null pointer.
  if (!root.IsNull() && !root.AsObject()) throw JsonError("the document is not a JSON object");
  return root.AsObject();
}

// Only resources are read through this; the null value it returns on bad text becomes "no
// document". Files go through DeSerializeJSON, which lets the error out.
JsonValue ParseOrNull(std::string_view text) {
  try {
    return JsonValue::Parse(text);
  } catch (const JsonError&) {
    return {};
  }
}

JsonValue ReadResource(std::string_view name, const TextCoder& decode) {
  return ParseOrNull(Decoded(Resources::LoadText(name), decode));
}

JsonObjectPtr ReadFileOrResource(const fs::path& folder, std::string_view name,
                                 const TextCoder& decode) {
  JsonObjectPtr doc = Util::DeSerializeJsonDocFromFile(folder / name, decode);
  // The resource is used only when the file gave null. A file with malformed JSON has already
  // thrown by now and does not fall back.
  return doc ? doc : RootObject(ReadResource(name, decode));
}

}  // namespace

namespace Util {

JsonObjectPtr DeSerializeJSON(std::string_view jsonStr) {
  return RootObject(JsonValue::Parse(jsonStr));
}

std::optional<std::string> ReadTextFromResource(std::string_view resourceName) {
  return Resources::LoadText(resourceName);
}

JsonObjectPtr DeSerializeJsonDocFromResource(std::string_view resourceName) {
  return Orlo::Util::DeSerializeJsonDocFromResource(resourceName);
}

JsonObjectPtr DeSerializeJsonDocFromFile(const fs::path& filePath, const TextCoder& decodeMethod) {
  if (!fs::is_regular_file(filePath)) return nullptr;
  const std::string text = Decoded(platform::ReadFile(filePath), decodeMethod);
  // Tested here because the parser rejects empty text, whereas an empty file should count as no
  // document.
  return text.empty() ? nullptr : DeSerializeJSON(text);
}

JsonObjectPtr DeSerializeJsonDocFromCacheOrResource(std::string_view resourceName) {
  // The empty coder means plain text, unlike the default of DeSerializeJsonDocFromFile, which is
  // ROT47.
  return ReadFileOrResource(Folders().data, resourceName, {});
}

bool SerializeJsonDocToFile(const fs::path& filePath, const JsonObjectPtr& jsonDoc,
                            const TextCoder& encodeMethod) {
  try {
    // A bare name such as "save.json" has an empty parent path, which is no directory; making it
    // absolute first yields the current folder.
    if (!jsonDoc || !fs::is_directory(fs::absolute(filePath).parent_path())) return false;
    const std::string text = encodeMethod ? encodeMethod(jsonDoc->Dump()) : jsonDoc->Dump();
    // Stops before the write, so an encoder that returns nothing cannot replace an existing file
    // with an empty one.
    if (text.empty()) return false;
    platform::WriteFileAtomically(filePath, text);
    return true;
  } catch (const std::exception&) {
    // Failed writes end here, and so does the JsonError that Dump throws for a document nested too
    // deeply.
    return false;
  }
}

fs::path FileUpdateLocation() { return Folders().data / kUpdateFolder; }

// Uses AsObject instead of RootObject, so a root of another kind gives null here and does not
// throw.
JsonObjectPtr NickNamesJson() { return ReadResource("NickNames", {}).AsObject(); }

}  // namespace Util

namespace Orlo::Util {

JsonObjectPtr DeSerializeJsonDocFromResource(std::string_view resourceName,
                                             const TextCoder& decodeMethod) {
  return RootObject(ReadResource(resourceName, decodeMethod));
}

JsonObjectPtr DeSerializeJsonDocFromFile(const fs::path& filePath, const TextCoder& decodeMethod) {
  return varnock::Util::DeSerializeJsonDocFromFile(filePath, decodeMethod);
}

JsonObjectPtr DeSerializeJsonDocFromCacheOrResource(std::string_view resourceName,
                                                    const TextCoder& decodeMethod) {
  return ReadFileOrResource(Folders().cache, resourceName, decodeMethod);
}

JsonObjectPtr DeSerializeEncodedJsonDocFromCacheOrResource(std::string_view resourceName) {
  // ROT47 is its own inverse, so the function that encoded the file also decodes it.
  return DeSerializeJsonDocFromCacheOrResource(resourceName, ROT47Str);
}

bool SerializeJsonDocToFile(const fs::path& filePath, const JsonObjectPtr& jsonDoc,
                            const TextCoder& encodeMethod) {
  return varnock::Util::SerializeJsonDocToFile(filePath, jsonDoc, encodeMethod);
}

bool SerializeJsonDocToEncodedFile(const fs::path& filePath, const JsonObjectPtr& jsonDoc) {
  return SerializeJsonDocToFile(filePath, jsonDoc, ROT47Str);
}

fs::path FileUpdateLocation() { return Folders().cache / kUpdateFolder; }

fs::path GetFilePath(std::string_view resourceName) {
  // += joins without a separator: "/c" and "/a.json" give "/c/a.json", but "a.json" would give
  // "/ca.json". The / operator would instead let a name that begins with "/" replace the folder.
  const fs::path cached = fs::path(Folders().cache) += resourceName;
  // The data path is returned unchecked, so the caller must be ready for a file that does not
  // exist.
  return fs::is_regular_file(cached) ? cached : fs::path(Folders().data) += resourceName;
}

}  // namespace Orlo::Util
}  // namespace varnock
