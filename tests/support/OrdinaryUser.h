#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace varnock::test {

// An ordinary user, to whom a file of mode 0000 is closed, as a save left to root by a run with
// sudo is to a player. Run as root, the tests take the id of nobody for it; run as anyone else,
// they are such a user already, and these do nothing.

// Why this process cannot become that user, as root can do only with leave to change its ids; none
// when it can, or is one already.
std::optional<std::string> WhyNoOrdinaryUser();

// Gives the user the folder and all in it but the files of mode 0000.
void GiveToOrdinaryUser(const std::filesystem::path& folder);

// The ids to take, looked up before a fork; none when this process is such a user already.
struct UserIds {
  uid_t user;
  gid_t group;
};
std::optional<UserIds> OrdinaryUserIds();

// Takes them for the rest of the process, as in a child about to start a program. It makes only
// calls to the system, which a child forked beside other threads may make, and gives the error's
// number, or 0.
int TakeIds(const UserIds& ids) noexcept;

// Until this ends.
class AsOrdinaryUser {
 public:
  AsOrdinaryUser();
  ~AsOrdinaryUser();
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;
};

}  // namespace varnock::test
