#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace varnock::platform {

// The file in which the stand-ins of the outside services note each call, one JSON object a line.
class ServiceLog {
 public:
  static constexpr const char* kFileName = "services.jsonl";
  // At this size the older half is dropped.
  static constexpr size_t kMaxBytes = 2 << 20;

  explicit ServiceLog(const std::filesystem::path& dataFolder) : file_(dataFolder / kFileName) {}

  // Never fails. The members of `details` follow "service", "call" and "name"; a text whose key
  // speaks of a token, a secret or an API key is blanked, however deep it lies.
  void Write(std::string_view service, std::string_view call, std::string_view name,
             const nlohmann::ordered_json& details) const;

 private:
  void MakeRoomFor(size_t bytes) const;

  std::filesystem::path file_;
};

}  // namespace varnock::platform
