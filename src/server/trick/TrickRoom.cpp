/*
 * Decides which trick table a player is seated at: one they name, a private one they host, the one
 * that keeps a seat for them, or a public one. The directory shared with the tables finds them by
 * pin, by key and by kept seat. Taking a seat elsewhere first gives up the kept one.
 */
#include "server/trick/TrickRoom.h"

#include <algorithm>

#include "net/Wire.h"
#include "server/Secrets.h"

namespace varnock::server {
namespace {

// Pins run from 1000 to 9999, and so never equal the 0 that marks a public table.
constexpr int kFirstPin = 1000;
constexpr int kPinCount = 9000;
// What the client asks for, and the most a host gets: longer waits would let a few hosts hold
// every room code.
constexpr int kUsualWaitMs = 120'000;
constexpr int kLongestWaitMs = kUsualWaitMs;

template <class Map>
TrickTable* Find(const Map& tables, const typename Map::key_type& key) {
  const auto found = tables.find(key);
  return found == tables.end() ? nullptr : found->second;
}

TrickTableSettings ReadConfig(const std::string& text) {
  const net::Object config = net::Decode(text);
  const int rounds = config.FindInt("rounds").value_or(rules::kRoundsPerGame);
  const int waitMs = config.FindInt("waitingTimeout").value_or(kUsualWaitMs);
  // Rounds of 0 become 1, and a wait of 500000 ms becomes 120 s. Dividing by 1000.0 keeps
  // fractions, so 1500 ms is 1.5 s.
  return {.rounds = std::clamp(rounds, 1, rules::kRoundsPerGame),
          .wait = std::clamp(waitMs, 0, kLongestWaitMs) / 1000.0};
}

}  // namespace

TrickRoom::TrickRoom(Services& services)
    : Room(services, kTrickRoom,
           [this](Room& room) {
             // Room is constructed before directory_, so this must not be called until the
             // constructor is done.
             return std::make_unique<TrickTable>(room, directory_, TrickTableSettings());
           }),
      chance_(services.chance) {}

std::optional<std::string> TrickRoom::KeyOfPin(int pin) const {
  const TrickTable* table = Find(directory_->byPin, pin);
  if (!table) return std::nullopt;
  return table->Key();
}

void TrickRoom::Forget(AccountId id) {
  if (TrickTable* table = Find(directory_->keptSeats, id)) {
    Guarded(*table, [&] { table->GiveUpSeat(id); });
  }
}

void TrickRoom::Place(const Guest& guest, const net::Object& data) {
  // A "tid" that fits no table gives null, which Visit refuses; it does not fall back to a public
  // table.
  if (const auto key = data.FindString("tid")) return Visit(guest, Find(directory_->byKey, *key));
  if (const auto config = data.FindString("config")) return Host(guest, *config);
  if (TrickTable* kept = Find(directory_->keptSeats, guest.id)) return Visit(guest, kept);
  Room::Place(guest, data);
}

void TrickRoom::Host(const Guest& guest, const std::string& config) {
  // Read before the kept seat is given up, so that a config that cannot be read does not cost the
  // player that seat.
  TrickTableSettings settings = ReadConfig(config);
  Forget(guest.id);
  const auto pin = UnusedPin();
  if (!pin) return Refuse(guest.id, Reason::NotAvailable);
  settings.pin = *pin;
  settings.key = RandomToken();
  Seat(Add(std::make_unique<TrickTable>(*this, directory_, std::move(settings))), guest);
}

void TrickRoom::Visit(const Guest& guest, TrickTable* table) {
  // Someone returning to their own seat needs no free one, so a full table does not stop them.
  const bool keepsSeat = table && table == Find(directory_->keptSeats, guest.id);
  if (!keepsSeat) Forget(guest.id);
  if (table && !keepsSeat && !table->HasRoom()) return Refuse(guest.id, Reason::TableFull);
  if (!table || !table->AllowsLidOf(guest)) return Refuse(guest.id, Reason::NotAvailable);
  Seat(*table, guest);
}

std::optional<int> TrickRoom::UnusedPin() const {
  const int start = chance_(kPinCount);
  for (int step = 0; step < kPinCount; ++step) {
    // Goes up from a random start and wraps round: from 8999 it tries 9999 and then 1000. Nothing
    // is returned only when all 9,000 are taken.
    const int pin = kFirstPin + (start + step) % kPinCount;
    if (!directory_->byPin.contains(pin)) return pin;
  }
  return std::nullopt;
}

// The client drops any reply without a table, even one that says it has none.
net::Object TrickRoom::RefusalExtras(const Table* table) const {
  // The cast gives null for no table as for one of another kind, and the reply then describes an
  // empty state.
  const auto* trickTable = dynamic_cast<const TrickTable*>(table);
  return {{"table", trick::Describe(trickTable ? trickTable->State() : trick::TableState())}};
}

}  // namespace varnock::server
