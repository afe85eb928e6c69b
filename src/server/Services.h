#pragma once

#include <filesystem>
#include <functional>

#include "rules/Chance.h"
#include "server/Accounts.h"
#include "server/Timers.h"
#include "server/Users.h"

namespace varnock::server {

using Log = std::function<void(const std::string& line)>;

// What the rooms and tables of one server share.
struct Services {
  Services(const std::filesystem::path& dataFolder, rules::Chance chanceSource, Log logSink)
      : accounts(dataFolder), chance(std::move(chanceSource)), log(std::move(logSink)) {}

  // The stored chips, less those at stake on any table.
  int FreeChips(AccountId id) {
    const auto stake = staked.find(id);
    return accounts.Get(id).chips - (stake == staked.end() ? 0 : stake->second);
  }

  Accounts accounts;
  Users users{accounts};
  Timers timers;
  Amounts staked;
  rules::Chance chance;
  Log log;
};

}  // namespace varnock::server
