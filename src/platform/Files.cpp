#include "platform/Files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/Descriptor.h"

namespace varnock::platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

[[noreturn]] void Fail(const char* action, const fs::path& file, int error = errno) {
  throw std::system_error(error, std::generic_category(), action + (" " + file.string()));
}

bool Write(const fs::path& file, int flags, std::string_view content) {
  Descriptor output(open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, kOwnerOnly));
  if (!output.IsOpen()) return false;
  while (!content.empty()) {
    const ssize_t count = write(output.Get(), content.data(), content.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) content.remove_prefix(count);
  }
  return output.Close();
}

// A missing file, or no name to move it to, counts as done.
bool MoveAside(const fs::path& file, const fs::path& aside) {
  return aside.empty() || std::rename(file.c_str(), aside.c_str()) == 0 || errno == ENOENT;
}

void Replace(const fs::path& file, int flags, std::string_view content, const fs::path& aside) {
  const fs::path temporary = file.string() + ".tmp";
  // One left by a killed run would keep its permissions if it were reused.
  unlink(temporary.c_str());
  if (!Write(temporary, O_EXCL | flags, content)) {
    const int error = errno;
    unlink(temporary.c_str());
    Fail("cannot write", file, error);
  }
  if (!MoveAside(file, aside) || std::rename(temporary.c_str(), file.c_str()) != 0) {
    const int error = errno;
    if (!aside.empty()) std::rename(aside.c_str(), file.c_str());
    unlink(temporary.c_str());
    Fail("cannot write", file, error);
  }
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  const Descriptor input(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!input.IsOpen()) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    Fail("cannot read", file);
  }
  std::string content;
  char buffer[16384];
  while (const ssize_t count = read(input.Get(), buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) Fail("cannot read", file);
    if (count > 0) content.append(buffer, count);
  }
  return content;
}

void WriteFileAtomically(const fs::path& file, std::string_view content,
                         const fs::path& keepOldAs) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  Replace(file, 0, content, keepOldAs);
}

void WriteFileDurably(const fs::path& file, std::string_view content) {
  Replace(file, O_DSYNC, content, {});
}

void AppendToFile(const fs::path& file, std::string_view content) {
  if (!Write(file, O_APPEND, content)) Fail("cannot write", file);
}

std::size_t AllowManyOpenFiles() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  const rlim_t usual = limit.rlim_cur;
  limit.rlim_cur = limit.rlim_max;
  return setrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_max : usual;
}

}  // namespace varnock::platform
