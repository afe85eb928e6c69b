#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "server/Database.h"

namespace varnock::server {

// Positive. It is also the user id on the wire.
using AccountId = int;
// So many chips for each account.
using Amounts = std::map<AccountId, int>;

// Whether a profile may show that avatar; -1 stands for the social network's picture.
constexpr bool IsAvatar(int avatar) { return avatar >= -1 && avatar <= 999; }

struct Account {
  AccountId id = 0;
  std::string name;
  int avatar = 0;
  int chips = 0;
  int diamonds = 0;
  std::int64_t lastLogin = 0;
};

// The players' stored accounts. Of a token only the digest is kept.
class Accounts {
 public:
  static constexpr const char* kFileName = "accounts.db";

  // An empty `folder` keeps them in memory.
  explicit Accounts(const std::filesystem::path& folder);

  // Without a name the guest is "Player" and a number, and without an avatar it has avatar 1.
  AccountId CreateGuest(const std::string& name, const std::string& token,
                        std::optional<int> avatar = std::nullopt);
  std::optional<AccountId> FindByToken(const std::string& token);
  Account Get(AccountId id);

  void NoteLogin(AccountId id, std::int64_t unixTime);
  void SetProfile(AccountId id, const std::string& name, int avatar);
  // Adds every amount, or throws and adds none; it throws when a balance would go below zero.
  void Book(const Amounts& changes);

 private:
  Database database_;
};

}  // namespace varnock::server
