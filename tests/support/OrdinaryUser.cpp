#include "support/OrdinaryUser.h"

#include <grp.h>
#include <pwd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

namespace varnock::test {
namespace {

namespace fs = std::filesystem;

bool IsRoot() { return geteuid() == 0; }

const passwd& Nobody() {
  const passwd* user = getpwnam("nobody");
  if (!user) throw std::runtime_error("this machine has no user nobody");
  return *user;
}

void Check(int result, const char* call) {
  if (result != 0) throw std::system_error(errno, std::generic_category(), call);
}

void GiveUnlessClosed(const fs::path& path) {
  if (fs::symlink_status(path).permissions() == fs::perms::none) return;
  Check(lchown(path.c_str(), Nobody().pw_uid, Nobody().pw_gid), "lchown");
}

}  // namespace

std::optional<std::string> WhyNoOrdinaryUser() {
  if (!IsRoot()) return std::nullopt;
  if (!getpwnam("nobody")) return "this machine has no user nobody";
  // Tried in a child, which keeps the ids it takes.
  const UserIds ids = *OrdinaryUserIds();
  const pid_t child = fork();
  if (child == 0) _exit(TakeIds(ids) == 0 ? 0 : 1);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return "root here may not take the ids of nobody";
  }
  return std::nullopt;
}

void GiveToOrdinaryUser(const fs::path& folder) {
  if (!IsRoot()) return;
  GiveUnlessClosed(folder);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    GiveUnlessClosed(entry.path());
  }
}

std::optional<UserIds> OrdinaryUserIds() {
  if (!IsRoot()) return std::nullopt;
  const passwd& nobody = Nobody();
  return UserIds{nobody.pw_uid, nobody.pw_gid};
}

int TakeIds(const UserIds& ids) noexcept {
  // Straight to the kernel: the C library's own forms of these first bring every thread to the
  // same ids, and take its locks for that.
  if (syscall(SYS_setgroups, 0, nullptr) != 0 ||
      syscall(SYS_setresgid, ids.group, ids.group, ids.group) != 0 ||
      syscall(SYS_setresuid, ids.user, ids.user, ids.user) != 0) {
    return errno;
  }
  return 0;
}

AsOrdinaryUser::AsOrdinaryUser() {
  if (!IsRoot()) return;
  const passwd& nobody = Nobody();
  Check(setegid(nobody.pw_gid), "setegid");
  Check(seteuid(nobody.pw_uid), "seteuid");
}

AsOrdinaryUser::~AsOrdinaryUser() {
  // Root's real id lets it take root's back.
  if (getuid() != 0) return;
  seteuid(0);
  setegid(0);
}

}  // namespace varnock::test
