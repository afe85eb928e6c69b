/*
 * Loads the settings from two JSON files into one map. Load merges the packaged file first and the
 * player's second, and since Set overwrites, the later file wins for each key it names.
 */
#include "platform/SettingsFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Folders.h"

namespace varnock::platform {
namespace {

std::optional<std::string> Read(const std::filesystem::path& file) {
  FileReadAtStart read = ReadFileAtStart(file);
  if (read.isTooLarge) {
    throw std::runtime_error(fmt::format("{} is too large to be settings, over {} MiB",
                                         file.string(), kLargestFileReadAtStart >> 20));
  }
  // Moved explicitly, since returning a member of a local would copy it.
  return std::move(read.content);
}

}  // namespace

SettingsFile SettingsFile::Load(const std::filesystem::path& configFolder) {
  constexpr const char* kName = "settings.json";
  const auto packaged = Read(AssetFolder() / kName);
  if (!packaged) throw std::runtime_error("cannot find " + (AssetFolder() / kName).string());

  SettingsFile settings;
  settings.Merge(AssetFolder() / kName, *packaged);
  // This file may be missing, unlike the packaged one.
  if (const auto own = Read(configFolder / kName)) settings.Merge(configFolder / kName, *own);
  return settings;
}

const std::string& SettingsFile::Get(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) throw std::out_of_range(fmt::format("no setting \"{}\"", key));
  return found->second;
}

void SettingsFile::Merge(const std::filesystem::path& file, const std::string& content) {
  // The parser's own message would quote the file, keys and all.
  const auto document = nlohmann::json::parse(content, nullptr, false);
  // With exceptions off, a syntax error yields a discarded value, which is no object either, so
  // one test covers both.
  if (!document.is_object()) {
    throw std::runtime_error(fmt::format("{} does not parse as a JSON object", file.string()));
  }
  for (const auto& [key, value] : document.items()) {
    if (!value.is_string()) {
      // Names the key but not its value. The keys merged so far are lost with Load's local object.
      throw std::runtime_error(fmt::format("{}: \"{}\" must be a text", file.string(), key));
    }
    Set(key, value.get<std::string>());
  }
}

}  // namespace varnock::platform
