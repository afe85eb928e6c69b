#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Descriptor.h"

namespace varnock::platform {

struct Folders {
  std::filesystem::path data;
  std::filesystem::path cache;
  std::filesystem::path config;
};

// With `dataDir`, data and config are that folder and the cache is its "cache". Otherwise they are
// the XDG folders, where each `server` gets data and cache of its own, so that a login token goes
// only to the server that issued it. Creates them; throws one line when one cannot be written.
Folders ResolveFolders(const std::optional<std::filesystem::path>& dataDir = std::nullopt,
                       const std::optional<std::string>& server = std::nullopt);

// Creates the folder when it is missing. Throws std::system_error, in one line naming it, when it
// cannot be made or written.
void RequireWritable(const std::filesystem::path& folder);

// Found from the running program, whatever the working folder.
const std::filesystem::path& AssetFolder();

// Keeps a second game out of a folder for as long as it lives, or its process does.
class FolderLock {
 public:
  // Throws one line when the folder is taken.
  explicit FolderLock(const std::filesystem::path& folder);

 private:
  Descriptor folder_;
};

}  // namespace varnock::platform
