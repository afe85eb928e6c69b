#include "foundation/storage/JSONLocalStorage.h"

#include <fmt/core.h>

#include "engine/Errors.h"
#include "foundation/storage/KeyLists.h"
#include "foundation/storage/PathHolder.h"
#include "platform/Files.h"
#include "platform/Folders.h"

namespace varnock {
namespace {

namespace fs = std::filesystem;

void ReportFailure(const std::string& product, std::string_view operation, std::string_view why) {
  Errors::Report(product, fmt::format("[JSONLocalStorage] Error in {} - {}", operation, why));
}

// Null counts as 0, and a boolean as 0 or 1.
JsonValue AsNumber(const JsonValue& value) {
  if (const bool* flag = value.If<bool>()) return *flag ? 1 : 0;
  return value.IsNull() ? 0 : value;
}

// A fraction goes to the nearest whole number, a half to the even one.
JsonValue AsWholeNumber(const JsonValue& value) {
  if (!value.If<float>() && !value.If<double>()) return AsNumber(value);
  return fmt::format("{:.0f}", value.ToDouble());
}

// After a power cut a file's name may be on the disk without its bytes: it is empty, or has zeros.
bool NeverReachedTheDisk(const std::string& text) {
  return text.empty() || text.find('\0') != std::string::npos;
}

// A file that cannot be read may well be whole, so it is never taken for damaged: the store is not
// opened, and nothing is written over the file or its copy.
template <typename Read>
platform::FileReadAtStart ReadSaved(const fs::path& file, Read read) {
  try {
    return read();
  } catch (const std::system_error& error) {
    throw std::system_error(error.code(), "cannot read the saved game " + file.string());
  }
}

// Earlier damaged files are kept too.
fs::path PlaceAside(const fs::path& file) {
  fs::path aside = file.string() + ".damaged";
  for (int copy = 2; fs::exists(fs::symlink_status(aside)); ++copy) {
    aside = fmt::format("{}.damaged{}", file.string(), copy);
  }
  return aside;
}

}  // namespace

fs::path JSONLocalStorage::FILE_ROOT_PATH() {
  return PathHolder::SavePath() / "08b0666c-2dd4-4d47-84d6-4d61af34e9e9";
}

void JSONLocalStorage::Initialize(std::string_view productName) {
  productName_ = productName;
  file_ = FILE_ROOT_PATH() / productName / FILENAME;
  // Every change would be lost in silence.
  platform::RequireWritable(file_.parent_path());
  safetyCopy_.emplace(file_.string() + ".copy");
  ReadDataFromFile();
}

int JSONLocalStorage::GetInt(std::string_view key) const { return AsWholeNumber(Get(key)).ToInt(); }

std::int64_t JSONLocalStorage::GetLong(std::string_view key) const {
  return AsWholeNumber(Get(key)).ToLong();
}

float JSONLocalStorage::GetFloat(std::string_view key) const {
  return AsNumber(Get(key)).ToFloat();
}

std::optional<std::string> JSONLocalStorage::GetString(std::string_view key) const {
  const JsonValue value = Get(key);
  return value.IsNull() ? std::nullopt : std::optional(value.ToString());
}

void JSONLocalStorage::Set(std::string_view key, JsonValue value) {
  data_.Set(key, std::move(value));
  Save();
}

void JSONLocalStorage::DeleteKey(std::string_view key) {
  if (data_.Erase(key)) Save();
}

void JSONLocalStorage::DeleteAll() {
  data_ = {};
  Save();
  DeleteFiles();
}

JsonObject JSONLocalStorage::GetSerializedDataForHash() const {
  JsonObject important;
  for (const std::string_view key : LocalStorageKeys::IMPORTANT_KEYS) {
    if (HasKey(key)) important.Set(key, Get(key));
  }
  return important;
}

std::string JSONLocalStorage::Serialize(const JsonObject& data) const { return data.Dump(); }

std::optional<JsonObject> JSONLocalStorage::Deserialize(const std::string& text) const {
  if (text.empty()) return JsonObject();
  try {
    if (const JsonObjectPtr data = JsonValue::Parse(text).AsObject()) return *data;
    return std::nullopt;
  } catch (const JsonError&) {
    // The parser's message quotes the text, which holds the login token.
    return std::nullopt;
  }
}

void JSONLocalStorage::ReadDataFromFile() {
  const platform::FileReadAtStart read =
      ReadSaved(file_, [this] { return platform::ReadFileAtStart(file_); });
  const std::optional<std::string>& text = read.content;
  std::optional<JsonObject> data = read.isTooLarge ? std::nullopt : Deserialize(text.value_or(""));
  const bool isSpoilt = !data;
  // A kill between moving a damaged file aside and renaming its replacement leaves none.
  const bool isLost = !text || NeverReachedTheDisk(*text);
  // A file that is missing, that a power cut left blank, that does not parse, or that is far larger
  // than any the store writes, gives way to its copy.
  if (isSpoilt || isLost) {
    if (auto copy = ReadSafetyCopy()) data = std::move(copy);
  }
  fileIsUnread_ = isSpoilt;
  data_ = std::move(data).value_or(JsonObject());
}

std::optional<JsonObject> JSONLocalStorage::ReadSafetyCopy() const {
  const platform::SafetyCopy& copy = *safetyCopy_;
  const platform::FileReadAtStart read = ReadSaved(copy.File(), [&copy] { return copy.Read(); });
  if (read.isTooLarge) return std::nullopt;
  return Deserialize(read.content.value_or(""));
}

void JSONLocalStorage::WriteDataToFile() {
  try {
    std::string text = Serialize(data_);
    // The damaged file leaves its place only once its replacement is whole; until a write
    // succeeds, each change tries again.
    platform::WriteFileAtomically(file_, text, fileIsUnread_ ? PlaceAside(file_) : fs::path());
    fileIsUnread_ = false;
    safetyCopy_->Keep(std::move(text));
  } catch (const std::exception& error) {
    ReportFailure(productName_, "WriteDataToFile", error.what());
  }
}

}  // namespace varnock
