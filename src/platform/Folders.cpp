/*
 * Chooses the data, cache and config folders, checks that the first two can be written, and locks
 * a folder against a second process. ResolveFolders settles all three paths before it touches the
 * disk, so a missing HOME throws before any folder is made. FolderLock does not create its folder,
 * so it comes after ResolveFolders.
 */
#include "platform/Folders.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <cerrno>
#include <cstdlib>

#include "platform/Url.h"

namespace varnock::platform {
namespace {

namespace fs = std::filesystem;

fs::path XdgFolder(const char* variable, const char* belowHome) {
  const char* value = std::getenv(variable);
  // An unset, empty or relative value counts as none: with HOME=/home/me, XDG_CACHE_HOME=tmp still
  // gives /home/me/.cache/varnock.
  if (value && fs::path(value).is_absolute()) return fs::path(value) / "varnock";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("HOME is not set: name a folder with --data-dir");
  return fs::path(home) / belowHome / "varnock";
}

Folders XdgFolders(const std::optional<std::string>& server) {
  Folders folders{XdgFolder("XDG_DATA_HOME", ".local/share"), XdgFolder("XDG_CACHE_HOME", ".cache"),
                  XdgFolder("XDG_CONFIG_HOME", ".config")};
  // The config folder stays shared by all servers.
  if (server) {
    const std::string name = "server-" + PercentEncode(*server);
    folders.data /= name;
    folders.cache /= name;
  }
  return folders;
}

}  // namespace

void RequireWritable(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  // create_directories reports no error for an existing folder, even a read-only one, hence
  // access. Adding a file takes both write and search permission.
  if (!error && access(folder.c_str(), W_OK | X_OK) != 0) {
    error.assign(errno, std::generic_category());
  }
  if (error) throw std::system_error(error, "cannot write to the folder " + folder.string());
}

Folders ResolveFolders(const std::optional<fs::path>& dataDir,
                       const std::optional<std::string>& server) {
  const fs::path root = dataDir ? fs::absolute(*dataDir) : fs::path();
  Folders folders = dataDir ? Folders{root, root / "cache", root} : XdgFolders(server);
  RequireWritable(folders.data);
  RequireWritable(folders.cache);
  // The settings are only ever read, so a read-only config folder is no obstacle.
  std::error_code ignored;
  fs::create_directories(folders.config, ignored);
  return folders;
}

const fs::path& AssetFolder() {
  // /opt/game/bin/varnock leads to /opt/game/share/varnock.
  static const fs::path folder =
      fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "varnock";
  return folder;
}

// The lock belongs to the open descriptor, so folder_ must stay open to hold it. O_CLOEXEC keeps a
// program started by exec from holding it on.
FolderLock::FolderLock(const fs::path& folder)
    : folder_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (!folder_.IsOpen()) {
    throw std::system_error(errno, std::generic_category(), "cannot open " + folder.string());
  }
  // Any other failure means a file system without locks, which should not keep anyone from playing.
  if (flock(folder_.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error(fmt::format(
        "another Varnock is already running in {}: close it, or give this one its own --data-dir",
        folder.string()));
  }
}

}  // namespace varnock::platform
