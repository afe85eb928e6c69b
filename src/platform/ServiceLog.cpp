#include "platform/ServiceLog.h"

#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/Files.h"

namespace varnock::platform {
namespace {

using Json = nlohmann::ordered_json;

bool NamesASecret(const std::string& key) {
  for (const char* word : {"token", "secret", "password", "apikey", "api_key"}) {
    if (strcasestr(key.c_str(), word)) return true;
  }
  return false;
}

void BlankSecrets(Json& value) {
  if (!value.is_structured()) return;
  for (const auto& member : value.items()) {
    if (member.value().is_string() && NamesASecret(member.key())) member.value() = "";
    BlankSecrets(member.value());
  }
}

}  // namespace

void ServiceLog::Write(std::string_view service, std::string_view call, std::string_view name,
                       const Json& details) const {
  Json entry{{"service", service}, {"call", call}, {"name", name}};
  if (details.is_object()) entry.update(details);
  BlankSecrets(entry);
  const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  if (line.size() > kMaxBytes / 2) return;
  try {
    MakeRoomFor(line.size());
    AppendToFile(file_, line);
  } catch (const std::system_error&) {
    // A report that cannot be noted is lost, as one sent without a network would be.
  }
}

void ServiceLog::MakeRoomFor(size_t bytes) const {
  std::error_code missing;
  const auto size = std::filesystem::file_size(file_, missing);
  if (missing || size + bytes <= kMaxBytes) return;
  // One far larger than the log ever grows holds nothing worth keeping, and is read no further.
  const std::string content = ReadFileAtStart(file_).content.value_or("");
  const size_t cut = content.find('\n', content.size() - std::min(content.size(), kMaxBytes / 2));
  WriteFileAtomically(file_, cut == std::string::npos ? "" : content.substr(cut + 1));
}

}  // namespace varnock::platform
