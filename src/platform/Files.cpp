/*
 * Reads whole files, replaces them and appends to them, refusing whatever is not a regular file. A
 * replacement is first written in full to a temporary file beside the target and then renamed over
 * it, so the target is not written piecemeal. File errors are thrown as std::system_error, but a
 * missing file reads as no content.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <system_error>

#include "platform/Descriptor.h"

namespace varnock::platform {
namespace {

namespace fs = std::filesystem;

// A replaced file gets these permissions too, whatever the old one had, since its content comes in
// a new file.
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// The default argument takes `errno` at the call, before building the message can change it. A
// caller that cleans up first must save it and pass it in.
[[noreturn]] void Fail(const char* action, const fs::path& file, int error = errno) {
  throw std::system_error(error, std::generic_category(), action + (" " + file.string()));
}

// The one failure without an errno of its own.
class FileErrors : public std::error_category {
 public:
  const char* name() const noexcept override { return "file"; }
  std::string message(int) const override { return "not a regular file"; }
};

std::error_code NotARegularFile() {
  // Static, because an error code keeps only a pointer to its category.
  static const FileErrors category;
  return {1, category};
}

// Returns false with `errno` set for the caller to report. Nothing is truncated here: callers pass
// O_EXCL for a new file or O_APPEND for an old one.
bool Write(const fs::path& file, int flags, std::string_view content) {
  Descriptor output(open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, kOwnerOnly));
  if (!output.IsOpen()) return false;
  struct stat facts {};
  if (fstat(output.Get(), &facts) != 0) return false;
  if (!S_ISREG(facts.st_mode)) {
    throw std::system_error(NotARegularFile(), "cannot write " + file.string());
  }
  // One write may take only part of the content, and a signal may interrupt it before it takes
  // any; both go round again.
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
  // In the same folder, as a rename cannot cross file systems.
  const fs::path temporary = file.string() + ".tmp";
  // One left by a killed run would keep its permissions if it were reused.
  unlink(temporary.c_str());
  if (!Write(temporary, O_EXCL | flags, content)) {
    // Saved first, since `unlink` may overwrite it.
    const int error = errno;
    unlink(temporary.c_str());
    Fail("cannot write", file, error);
  }
  // Reached only when the new content is complete, so a failed write leaves the old file
  // untouched.
  if (!MoveAside(file, aside) || std::rename(temporary.c_str(), file.c_str()) != 0) {
    const int error = errno;
    if (!aside.empty()) std::rename(aside.c_str(), file.c_str());
    unlink(temporary.c_str());
    Fail("cannot write", file, error);
  }
}

// Reads no further than `limit` bytes.
FileReadAtStart ReadUpTo(const fs::path& file, std::size_t limit) {
  // Not waiting for a pipe's writer, so that it can be refused below.
  const Descriptor input(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!input.IsOpen()) {
    if (errno == ENOENT || errno == ENOTDIR) return {};
    Fail("cannot read", file);
  }
  struct stat facts {};
  if (fstat(input.Get(), &facts) != 0) Fail("cannot read", file);
  if (S_ISDIR(facts.st_mode)) Fail("cannot read", file, EISDIR);
  if (!S_ISREG(facts.st_mode)) {
    throw std::system_error(NotARegularFile(), "cannot read " + file.string());
  }
  const int flags = fcntl(input.Get(), F_GETFL);
  // Only the opening had to be non-blocking; the reads below may wait.
  if (flags < 0 || fcntl(input.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) Fail("cannot read", file);
  if (static_cast<std::uintmax_t>(facts.st_size) > limit) return {.isTooLarge = true};

  std::string content;
  char buffer[16384];
  // Zero means the end of the file. An interrupted read gives -1, which keeps the loop going.
  while (const ssize_t count = read(input.Get(), buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) Fail("cannot read", file);
    if (count > 0) content.append(buffer, count);
    // It may grow while it is read.
    if (content.size() > limit) return {.isTooLarge = true};
  }
  return {.content = std::move(content)};
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  return ReadUpTo(file, std::numeric_limits<std::size_t>::max()).content;
}

FileReadAtStart ReadFileAtStart(const fs::path& file) {
  return ReadUpTo(file, kLargestFileReadAtStart);
}

void WriteFileAtomically(const fs::path& file, std::string_view content,
                         const fs::path& keepOldAs) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  Replace(file, 0, content, keepOldAs);
}

// O_DSYNC makes each write wait for the storage device. The folder must already exist, as it is
// not created here.
void WriteFileDurably(const fs::path& file, std::string_view content) {
  Replace(file, O_DSYNC, content, {});
}

void AppendToFile(const fs::path& file, std::string_view content) {
  // Not waiting for a pipe's reader, so that it can be refused.
  if (!Write(file, O_APPEND | O_NONBLOCK, content)) Fail("cannot write", file);
}

// Returns the limit now in force, or 0 if it cannot be read. With 1024 in use and 4096 allowed it
// gives 4096, or 1024 if the raise is refused.
std::size_t AllowManyOpenFiles() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  const rlim_t usual = limit.rlim_cur;
  limit.rlim_cur = limit.rlim_max;
  return setrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_max : usual;
}

}  // namespace varnock::platform
