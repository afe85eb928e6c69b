#pragma once

#include <set>
#include <vector>

#include "net/Object.h"
#include "rules/Card.h"
#include "server/Codes.h"
#include "server/Services.h"

namespace varnock::server {

class Room;

// A connected person at a table.
struct Guest {
  AccountId id = 0;
  // The number by which the client knows itself: not negative, and unique at the table.
  int lid = 0;
  std::string name;
  // The profile's index.
  int avatar = 0;
};

enum class Departure { Left, Dropped };

// Computer players take the avatars from 0 up to this count, each under the name that the game
// gives its picture, so that a name suits its face.
int ComputerAvatarCount();
std::string_view ComputerName(int avatar);

// What a table of any game has: its guests, its timers and the chips at stake on it.
//
// Its room makes every call into it, timers included. A command that throws net::BadData or
// rules::BadCardText is ignored, so read a command whole before changing anything; any other
// exception closes this table alone. A table also closes once it has no guest and no open stake.
class Table {
 public:
  explicit Table(Room& room);
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;
  virtual ~Table();

  int Id() const { return id_; }
  // In the order they came.
  const std::vector<Guest>& Guests() const { return guests_; }
  const Guest* FindGuest(AccountId id) const;

  // Whether anyone who asks for a public table may be put here now.
  virtual bool IsOpen() const = 0;
  // Whether a guest, a computer player or a kept seat has that "lid".
  bool IsLidTaken(int lid) const;

 protected:
  // `guest` is already among the guests.
  virtual void OnJoin(const Guest& guest) = 0;
  // `guest` is no longer among them.
  virtual void OnLeave(const Guest& guest, Departure departure) = 0;
  virtual void OnCommand(const Guest& guest, int cmd, const net::Object& data) = 0;
  // For a "lid" still in use by someone who is not a guest, such as a seat kept for its player.
  virtual bool KeepsLid(int /*lid*/) const { return false; }

  // Sends a reply, with the room's name, if `to` is a guest.
  void Send(AccountId to, net::Object params, std::string_view cmd = kGameReply);
  // To every guest but `except`.
  void Broadcast(net::Object params, AccountId except = 0);
  // Sends 799 and takes the guest off the table, without calling `OnLeave`.
  void Dismiss(AccountId id, Reason reason);
  // Dismisses everyone and calls off the timers and stakes, which ends the table.
  void Close();

  Seconds Now() const;
  Timers::Id After(Seconds delay, std::function<void()> call);
  void Cancel(const Timers::Id& timer);
  void CancelTimers();

  const rules::Chance& Chance() const;
  std::vector<Card> ShuffledDeck() const;
  // A computer player: a name, a picture, a "lid" that nobody here has, and an id above every
  // account's.
  Guest NewComputer();

  // The stored chips, less those at stake here or on any other table.
  int FreeChips(AccountId id) const;
  // Sets chips aside until `Book` or `ReleaseStakes`. False when the player has too few free.
  bool Stake(AccountId id, int amount);
  void ReleaseStakes();
  // Releases the stakes, adds each account's gain or loss in one transaction, and sends those
  // players their profiles wherever they are. A loss may be at most what was staked.
  void Book(const Amounts& changes);

 private:
  friend class Room;

  void RemoveGuest(AccountId id);

  Room& room_;
  Services& services_;
  int id_;
  std::vector<Guest> guests_;
  std::vector<Timers::Id> timers_;
  Amounts stakes_;
  int firstName_;
  std::set<int> computerLids_;
  std::set<int> computerAvatars_;
};

}  // namespace varnock::server
