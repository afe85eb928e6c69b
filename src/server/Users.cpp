/*
 * Builds reply lines and sends them to users by account id. Replies that name no room, such as
 * profiles, can be held back for a user and go out when the hold ends.
 */
#include "server/Users.h"

#include "net/Wire.h"

namespace varnock::server {
namespace {

constexpr int kPlayerLevel = 1;

}  // namespace

std::string ResponseLine(std::string_view cmd, std::string_view room, net::Object params) {
  net::Object response{{"event", "response"}, {"cmd", cmd}};
  if (!room.empty()) response.Put("room", room);
  return net::Encode(response.Put("params", std::move(params)));
}

void Users::Add(AccountId id, std::shared_ptr<net::Link> link, std::string token) {
  // Replaces an existing entry whole, so replies held for the earlier link are dropped and the
  // hold ends.
  users_[id] = {.link = std::move(link), .token = std::move(token)};
}

void Users::Send(AccountId id, std::string_view line) {
  if (const auto user = users_.find(id); user != users_.end()) user->second.link->Send(line);
}

void Users::SendProfile(AccountId id, int action) {
  const auto user = users_.find(id);
  // `Table::Book` calls this for everyone whose chips changed, whether or not they are still here.
  if (user == users_.end()) return;
  const Account account = accounts_.Get(id);
  const net::Object profile{{"playerId", std::to_string(id)},
                            {"token", user->second.token},
                            {"name", account.name},
                            {"lastLogin", account.lastLogin},
                            {"avatar", account.avatar},
                            {"pot", account.chips},
                            {"isGuest", true},
                            {"gold", account.diamonds},
                            {"level", kPlayerLevel}};
  SendToHome(id, {{"action", action}, {"profile", profile}});
}

void Users::SendToHome(AccountId id, net::Object params) {
  User& user = users_.at(id);
  // Read before `params` is moved away on the next line.
  const int action = params.GetInt("action");
  std::string line = ResponseLine(kGameReply, {}, std::move(params));
  if (user.isHolding) {
    // One line is kept per action, the latest: two profiles sent with the same action during a
    // hold arrive as one, with the newer chips.
    user.held[action] = std::move(line);
  } else {
    user.link->Send(line);
  }
}

void Users::HoldHomeReplies(AccountId id, bool hold) {
  User& user = users_.at(id);
  user.isHolding = hold;
  if (hold) return;
  for (const auto& [action, line] : user.held) user.link->Send(line);
  user.held.clear();
}

}  // namespace varnock::server
