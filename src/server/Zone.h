#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "server/Allowance.h"
#include "server/Room.h"

namespace varnock::server {

class TrickRoom;

// What a signed-in user may do: move between rooms, chat, and send commands.
class Zone {
 public:
  explicit Zone(Services& services);

  // `now` is the time outside, which does not follow the tables' speed. Throws net::BadData for a
  // message that cannot be read, having changed nothing.
  void Handle(AccountId id, const net::Object& message, Seconds now);
  // Takes the user out of their room and off their table.
  void Exit(AccountId id, Departure departure);

  void AddRoom(std::unique_ptr<Room> room) { rooms_.push_back(std::move(room)); }
  std::size_t TableCount() const;
  // How many allowances are kept, of every kind.
  std::size_t AllowanceCount() const;

 private:
  void Join(AccountId id, const std::string& name);
  void Leave(AccountId id, const std::string& name);
  void Request(AccountId id, const net::Object& request, Seconds now);
  void Ready(AccountId id, Room& room, const net::Object& data);
  void UpdateProfile(AccountId id, const net::Object& data, Seconds now);
  void PayBonus(AccountId id, Seconds now);
  void FindPin(AccountId id, int pin, Seconds now);
  Room* RoomOf(AccountId id) const;

  Services& services_;
  std::vector<std::unique_ptr<Room>> rooms_;
  const TrickRoom* trickRoom_ = nullptr;
  std::unordered_map<AccountId, Room*> roomOf_;
  std::unordered_map<AccountId, Seconds> lastBonus_;
  // Chat and emojis, and room-code look-ups, each at the pace of a person, so that nobody can
  // flood a table or try every code. Kept across logins, which would otherwise refill them.
  Allowances<AccountId> typing_;
  Allowances<AccountId> lookUps_;
  // Look-ups from all the accounts of one address, which cost a login line each.
  Allowances<std::string> addressLookUps_;
};

}  // namespace varnock::server
