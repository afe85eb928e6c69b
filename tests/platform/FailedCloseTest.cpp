// Checks that a write that fails only when its file is closed is reported and leaves the old
// content in place. To bring that about, FullAtClose mounts an in-memory file system through FUSE.
// The functions under test use it like any folder: their calls go through the kernel to the
// serving thread, which finds the object again in Locked and works on its map of files. Fill makes
// later closes of written files fail. The version macro has to be defined before fuse.h is
// included.
#define FUSE_USE_VERSION 31
#include <fuse.h>
#include <gmock/gmock.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include "platform/Files.h"
#include "support/TempFolder.h"

namespace varnock::platform {
namespace {

namespace fs = std::filesystem;

// A folder that a small file system of the test's own holds in memory. Once full, it says so where
// network file systems and quotas do: when a file written to is closed, each write having passed.
class FullAtClose {
 public:
  explicit FullAtClose(const fs::path& mountPoint) {
    // What the library says on the way, such as why it could not mount, is kept for a skip.
    Said().clear();
    // The log function belongs to the whole process, so it is replaced just for the mounting; null
    // brings back the library's own.
    fuse_set_log_func(Keep);
    fuse_args args = FUSE_ARGS_INIT(0, nullptr);
    fuse_opt_add_arg(&args, "varnock-test");
    // Passing this makes it the private_data from which Self() gets the object back, as the
    // operations are static.
    fuse_ = fuse_new(&args, &kOperations, sizeof kOperations, this);
    fuse_opt_free_args(&args);
    isMounted_ = fuse_ && fuse_mount(fuse_, mountPoint.c_str()) == 0;
    fuse_set_log_func(nullptr);
    // A file call on the mount blocks its caller until the file system answers, so the answers
    // have to come from another thread than the test's.
    if (isMounted_) serving_ = std::thread(fuse_loop, fuse_);
  }
  ~FullAtClose() {
    // Unmounting ends the loop, and only after the join may the handle it used be destroyed. The
    // handle can also exist without a mount, so it is checked on its own.
    if (isMounted_) fuse_unmount(fuse_);
    if (serving_.joinable()) serving_.join();
    if (fuse_) fuse_destroy(fuse_);
  }
  FullAtClose(const FullAtClose&) = delete;
  FullAtClose& operator=(const FullAtClose&) = delete;

  bool IsMounted() const { return isMounted_; }
  // Why it is not, as far as the library said.
  static std::string WhyNotMounted() { return Said().empty() ? "it gave no reason" : Said(); }
  void Fill() { isFull_ = true; }
  std::vector<std::string> Names() {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& [name, content] : files_) names.push_back(name);
    return names;
  }

 private:
  // Static, because the log callback gets no pointer to an object.
  static std::string& Said() {
    static std::string said;
    return said;
  }
  // Cuts a message at 511 characters, drops the prefix of 6 and the line breaks at its end, and
  // joins several with "; ", so the reason for a skip reads as one line.
  static void Keep(fuse_log_level, const char* format, va_list arguments) {
    char line[512];
    std::vsnprintf(line, sizeof line, format, arguments);
    std::string_view text = line;
    if (text.starts_with("fuse: ")) text.remove_prefix(6);
    while (text.ends_with('\n')) text.remove_suffix(1);
    if (!Said().empty()) Said() += "; ";
    Said() += text;
  }

  static FullAtClose& Self() {
    return *static_cast<FullAtClose*>(fuse_get_context()->private_data);
  }

  // Each call holds the lock, and takes a name without its leading slash.
  template <auto Operation, typename... Arguments>
  static int Locked(const char* path, Arguments... arguments) {
    // Operation is a template argument, so each instance is a plain function that fits the
    // library's table. "/save" is passed on as "save", and the root "/" as an empty name.
    FullAtClose& self = Self();
    // Names() reads the map from the test's thread while the operations run on the serving one.
    const std::lock_guard lock(self.mutex_);
    return Operation(self, path + 1, arguments...);
  }

  static int GetAttributes(FullAtClose& self, std::string name, struct stat* attributes,
                           fuse_file_info*) {
    *attributes = {};
    // The empty name is the folder itself, which has no entry in the map.
    if (name.empty()) {
      attributes->st_mode = S_IFDIR | 0700;
      attributes->st_nlink = 2;
      return 0;
    }
    const auto file = self.files_.find(name);
    if (file == self.files_.end()) return -ENOENT;
    attributes->st_mode = S_IFREG | 0600;
    attributes->st_nlink = 1;
    attributes->st_size = static_cast<off_t>(file->second.size());
    return 0;
  }
  static int Create(FullAtClose& self, std::string name, mode_t, fuse_file_info* file) {
    self.files_[name];
    // Marks the handle as one that can write. Flush looks at this, so closing a file opened for
    // reading succeeds even when full.
    file->fh = true;
    return 0;
  }
  static int Open(FullAtClose& self, std::string name, fuse_file_info* file) {
    if (!self.files_.count(name)) return -ENOENT;
    if ((file->flags & O_ACCMODE) != O_RDONLY) file->fh = true;
    // Emptying happens here, as the table has no operation for truncating.
    if (file->flags & O_TRUNC) self.files_[name].clear();
    return 0;
  }
  static int Read(FullAtClose& self, std::string name, char* buffer, size_t size, off_t offset,
                  fuse_file_info*) {
    const std::string& content = self.files_[name];
    // Returning 0 means the end of the file. It also keeps the subtraction below from wrapping:
    // with 10 bytes and an offset of 8, a read of 4096 gives 2.
    if (offset >= static_cast<off_t>(content.size())) return 0;
    const size_t count = std::min(size, content.size() - offset);
    std::memcpy(buffer, content.data() + offset, count);
    return static_cast<int>(count);
  }
  static int Write(FullAtClose& self, std::string name, const char* buffer, size_t size,
                   off_t offset, fuse_file_info*) {
    std::string& content = self.files_[name];
    // The content grows if needed but never shrinks: 4 bytes written at offset 8 make 10 bytes
    // into 12, and the same bytes at offset 0 leave it at 10.
    content.resize(std::max(content.size(), offset + size));
    content.replace(offset, size, buffer, size);
    return static_cast<int>(size);
  }
  // Called when a descriptor is closed, and its result becomes that of close(). The writes before
  // it have already returned success.
  static int Flush(FullAtClose& self, std::string, fuse_file_info* file) {
    return file->fh && self.isFull_ ? -EDQUOT : 0;
  }
  static int Unlink(FullAtClose& self, std::string name) {
    return self.files_.erase(name) ? 0 : -ENOENT;
  }
  static int Rename(FullAtClose& self, std::string from, const char* to, unsigned) {
    const auto file = self.files_.find(from);
    if (file == self.files_.end()) return -ENOENT;
    // The content is moved out first, since erasing invalidates the iterator.
    std::string content = std::move(file->second);
    self.files_.erase(file);
    // Locked strips the slash from the first path only, so the target's is skipped here. An
    // existing target is replaced, as rename() does.
    self.files_[to + 1] = std::move(content);
    return 0;
  }

  // Operations that are not set here stay null, which tells the library that they are not
  // supported.
  static constexpr fuse_operations kOperations = [] {
    fuse_operations operations{};
    operations.getattr = Locked<GetAttributes, struct stat*, fuse_file_info*>;
    operations.create = Locked<Create, mode_t, fuse_file_info*>;
    operations.open = Locked<Open, fuse_file_info*>;
    operations.read = Locked<Read, char*, size_t, off_t, fuse_file_info*>;
    operations.write = Locked<Write, const char*, size_t, off_t, fuse_file_info*>;
    operations.flush = Locked<Flush, fuse_file_info*>;
    operations.unlink = Locked<Unlink>;
    operations.rename = Locked<Rename, const char*, unsigned>;
    return operations;
  }();

  fuse* fuse_ = nullptr;
  bool isMounted_ = false;
  std::thread serving_;
  std::mutex mutex_;
  std::map<std::string, std::string> files_;
  std::atomic<bool> isFull_ = false;
};

TEST(FailedClose, IsAFailedWriteThatRenamesNothingIntoPlace) {
  const test::TempFolder temp;
  FullAtClose folder(temp.Path());
  if (!folder.IsMounted()) {
    GTEST_SKIP() << "this machine cannot mount a FUSE file system: "
                 << FullAtClose::WhyNotMounted();
  }
  const fs::path file = temp.Path() / "save";
  WriteFileAtomically(file, "old");
  EXPECT_EQ(ReadFile(file), "old");

  // Comes after the first save, so there is old content that the failing writes could harm.
  folder.Fill();
  const auto failsWith = [](const std::error_code& code) {
    return testing::Throws<std::system_error>(
        testing::Property(&std::system_error::code, testing::Eq(code)));
  };
  const std::error_code full(EDQUOT, std::generic_category());
  EXPECT_THAT([&] { WriteFileAtomically(file, "new"); }, failsWith(full));
  // The third argument names a second file; the check of the names below shows that it must not
  // appear after a failure.
  EXPECT_THAT([&] { WriteFileAtomically(file, "new", temp.Path() / "save.damaged"); },
              failsWith(full));
  EXPECT_THAT([&] { WriteFileDurably(file, "new"); }, failsWith(full));
  EXPECT_EQ(ReadFile(file), "old");
  // Also shows that no temporary file is left behind.
  EXPECT_THAT(folder.Names(), testing::ElementsAre("save"));
  // Has to come last: Write has already changed the stored content by the time the close fails, so
  // "old" would no longer be found.
  EXPECT_THAT([&] { AppendToFile(file, "new"); }, failsWith(full));
}

}  // namespace
}  // namespace varnock::platform
