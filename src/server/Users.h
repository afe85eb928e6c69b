#pragma once

#include <unordered_map>

#include "net/Link.h"
#include "net/Object.h"
#include "server/Accounts.h"
#include "server/Codes.h"

namespace varnock::server {

// The line that carries a response; an empty `room` makes it the zone's.
std::string ResponseLine(std::string_view cmd, std::string_view room, net::Object params);

// Who is signed in, and the way to reach them. Sending to anyone else does nothing.
class Users {
 public:
  explicit Users(Accounts& accounts) : accounts_(accounts) {}

  void Add(AccountId id, std::shared_ptr<net::Link> link, std::string token);
  void Remove(AccountId id) { users_.erase(id); }

  // Where the user's connection comes from.
  std::string Address(AccountId id) const { return users_.at(id).link->Address(); }
  void Send(AccountId id, std::string_view line);
  // The sign-in reply or the profile reply, with the account as it is stored now.
  void SendProfile(AccountId id, int action = action::kProfile);
  // A reply without a room.
  void SendToHome(AccountId id, net::Object params);

  // The trick game leaves its table on any reply without a room, so there they are held back. Of
  // each action the latest is sent when the hold ends.
  void HoldHomeReplies(AccountId id, bool hold);

 private:
  struct User {
    std::shared_ptr<net::Link> link;
    std::string token;
    bool isHolding = false;
    std::map<int, std::string> held{};
  };

  Accounts& accounts_;
  std::unordered_map<AccountId, User> users_;
};

}  // namespace varnock::server
