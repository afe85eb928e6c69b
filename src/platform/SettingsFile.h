#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace varnock::platform {

// Keys, links and hosts: the packaged settings.json, overridden key by key by the one in the config
// folder. Every value is a text.
class SettingsFile {
 public:
  // Throws one line when a file cannot be read or is not a JSON object of texts.
  static SettingsFile Load(const std::filesystem::path& configFolder);

  // Throws for a key that neither file has.
  const std::string& Get(std::string_view key) const;
  void Set(const std::string& key, std::string value) { values_[key] = std::move(value); }

 private:
  void Merge(const std::filesystem::path& file, const std::string& content);

  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace varnock::platform
