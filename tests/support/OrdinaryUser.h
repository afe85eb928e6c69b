#pragma once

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

// For the rest of the process, as in a child about to start a program.
void BecomeOrdinaryUser();

// Until this ends.
class AsOrdinaryUser {
 public:
  AsOrdinaryUser();
  ~AsOrdinaryUser();
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;
};

}  // namespace varnock::test
