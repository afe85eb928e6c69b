/*
 * Keeps what tables of any game share: guests, messages, timers, computer players and stakes.
 * Timers wait in the server's one queue, and each call they make goes through the room's
 * `Guarded`. Stakes are counted twice, per table and for the whole server, so that `FreeChips`
 * sees chips tied up elsewhere while a table gives back just what it added. A game stakes first,
 * then books the result or releases the stakes.
 */
#include "server/Table.h"

#include <algorithm>
#include <array>
#include <limits>

#include "server/Room.h"

namespace varnock::server {
namespace {

constexpr std::array kComputerNames = {"Oliver", "Arjun",  "Maya", "Felix",  "Zara",  "Kenji",
                                       "Elena",  "Marcus", "Mei",  "Walter", "Amira", "Diego",
                                       "Ruby",   "Harjit", "Nora", "Theo"};
constexpr AccountId kFirstComputerId = 2'000'000'000;

}  // namespace

int ComputerAvatarCount() { return static_cast<int>(kComputerNames.size()); }

std::string_view ComputerName(int avatar) { return kComputerNames.at(avatar); }

// `firstName_` draws from `services_`, so `services_` must stay declared before it.
Table::Table(Room& room)
    : room_(room),
      services_(room.services_),
      id_(++room.lastTableId_),
      firstName_(services_.chance(kComputerNames.size())) {}

Table::~Table() {
  // Waiting calls hold a bare pointer to this table, so they must be gone before it is.
  CancelTimers();
  ReleaseStakes();
}

const Guest* Table::FindGuest(AccountId id) const {
  const auto found = std::find_if(guests_.begin(), guests_.end(),
                                  [id](const Guest& guest) { return guest.id == id; });
  return found == guests_.end() ? nullptr : &*found;
}

bool Table::IsLidTaken(int lid) const {
  return KeepsLid(lid) || computerLids_.contains(lid) ||
         std::any_of(guests_.begin(), guests_.end(),
                     [lid](const Guest& guest) { return guest.lid == lid; });
}

void Table::Send(AccountId to, net::Object params, std::string_view cmd) {
  if (FindGuest(to)) services_.users.Send(to, ResponseLine(cmd, room_.Name(), std::move(params)));
}

void Table::Broadcast(net::Object params, AccountId except) {
  const std::string line = ResponseLine(kGameReply, room_.Name(), std::move(params));
  for (const Guest& guest : guests_) {
    if (guest.id != except) services_.users.Send(guest.id, line);
  }
}

void Table::Dismiss(AccountId id, Reason reason) {
  if (!FindGuest(id)) return;
  room_.Refuse(id, reason);
  RemoveGuest(id);
}

// Each `Dismiss` removes the front guest, which ends the loop. It takes the id by value, so
// erasing the guest does not disturb it.
void Table::Close() {
  while (!guests_.empty()) Dismiss(guests_.front().id, Reason::TableClosed);
  CancelTimers();
  ReleaseStakes();
}

void Table::RemoveGuest(AccountId id) {
  std::erase_if(guests_, [id](const Guest& guest) { return guest.id == id; });
  room_.tableOf_.erase(id);
}

Seconds Table::Now() const { return services_.timers.Now(); }

Timers::Id Table::After(Seconds delay, std::function<void()> call) {
  Timers& timers = services_.timers;
  // Timers that have run or been cancelled are forgotten here, so the list does not grow for as
  // long as the table lives.
  std::erase_if(timers_, [&](const Timers::Id& timer) { return !timers.IsPending(timer); });
  return timers_.emplace_back(
      timers.After(delay, [this, call = std::move(call)] { room_.Guarded(*this, call); }));
}

void Table::Cancel(const Timers::Id& timer) { services_.timers.Cancel(timer); }

void Table::CancelTimers() {
  for (const Timers::Id& timer : std::exchange(timers_, {})) Cancel(timer);
}

const rules::Chance& Table::Chance() const { return services_.chance; }

std::vector<Card> Table::ShuffledDeck() const {
  std::vector<Card> deck = rules::Deck();
  rules::Shuffle(deck, Chance());
  return deck;
}

Guest Table::NewComputer() {
  int lid = 0;
  do {
    lid = Chance()(std::numeric_limits<int>::max());
  } while (IsLidTaken(lid));
  computerLids_.insert(lid);
  // The new "lid" is already counted, so the first computer player is number 1 and has the id
  // 2,000,000,001.
  const int number = static_cast<int>(computerLids_.size());
  // Nobody should find their own picture, or another computer player's, on a computer player.
  const auto isTaken = [this](int avatar) {
    return computerAvatars_.contains(avatar) ||
           std::any_of(guests_.begin(), guests_.end(),
                       [avatar](const Guest& guest) { return guest.avatar == avatar; });
  };
  const int count = ComputerAvatarCount();
  // With `firstName_` 14, the third computer player starts at 17 % 16 = 1, Arjun, and moves on to
  // 2 if that is taken. Once all 16 are taken, the search comes back to where it began and that
  // picture is used twice.
  int avatar = (firstName_ + number) % count;
  for (int step = 0; step < count && isTaken(avatar); ++step) avatar = (avatar + 1) % count;
  computerAvatars_.insert(avatar);
  return {.id = kFirstComputerId + number,
          .lid = lid,
          .name = std::string(ComputerName(avatar)),
          .avatar = avatar};
}

int Table::FreeChips(AccountId id) const { return services_.FreeChips(id); }

// Stakes add up over calls. With 500 chips stored and 300 staked at another table, 200 are free,
// so a stake of 250 fails and changes nothing.
bool Table::Stake(AccountId id, int amount) {
  if (amount <= 0 || FreeChips(id) < amount) return false;
  stakes_[id] += amount;
  services_.staked[id] += amount;
  return true;
}

void Table::ReleaseStakes() {
  for (const auto& [id, amount] : std::exchange(stakes_, {})) {
    // Entries that reach 0 go, so the shared map lists just the accounts with chips at stake.
    if ((services_.staked[id] -= amount) == 0) services_.staked.erase(id);
  }
}

void Table::Book(const Amounts& changes) {
  // Booking comes first: if it throws, the stakes stay set aside. The profiles come last because
  // they carry the stored chips.
  services_.accounts.Book(changes);
  ReleaseStakes();
  for (const auto& change : changes) services_.users.SendProfile(change.first);
}

}  // namespace varnock::server
