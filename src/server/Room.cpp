/*
 * Seats players at tables and passes their commands, chat and departures on to the table they sit
 * at. `tables_` owns the tables, `tableOf_` leads from an account to its table, and `openTables_`
 * holds the ids of those that newcomers may join. Ready checks a player, Place picks or makes a
 * table, and Seat records the guest. The table's handlers run inside Guarded, which closes a table
 * that throws and then brings `openTables_` and `tables_` up to date, so a table must not be
 * touched after it.
 */
#include "server/Room.h"

#include <fmt/core.h>

#include "net/Wire.h"
#include "server/Text.h"

namespace varnock::server {

Room::Room(Services& services, std::string_view name, TableMaker makeTable, int leastChips)
    : services_(services), name_(name), makeTable_(std::move(makeTable)), leastChips_(leastChips) {}

void Room::Ready(AccountId id, const net::Object& data) {
  if (TableOf(id)) return;
  const int lid = data.GetInt("lid");
  if (lid < 0) return Refuse(id, Reason::NotAvailable);
  if (services_.FreeChips(id) < leastChips_) return Refuse(id, Reason::NoFunds);
  const Account account = services_.accounts.Get(id);
  Place({.id = id, .lid = lid, .name = account.name, .avatar = account.avatar}, data);
}

void Room::Place(const Guest& guest, const net::Object&) {
  // The set is ordered, so the lowest id with that lid free is taken. Returning at once matters:
  // seating can erase the id from the set being walked.
  for (const int id : openTables_) {
    Table& table = *tables_.at(id);
    if (!table.IsLidTaken(guest.lid)) return Seat(table, guest);
  }
  Seat(Add(makeTable_(*this)), guest);
}

Table& Room::Add(std::unique_ptr<Table> table) {
  const int id = table->Id();
  // The map holds pointers, so the reference returned stays good when the map grows.
  return *tables_.emplace(id, std::move(table)).first->second;
}

void Room::Seat(Table& table, const Guest& guest) {
  // The guest is on record before OnJoin runs, so the table already counts it there, and a throw
  // closes a table that lists it.
  tableOf_[guest.id] = &table;
  table.guests_.push_back(guest);
  Guarded(table, [&] { table.OnJoin(guest); });
}

void Room::Refuse(AccountId id, Reason reason) {
  net::Object params{{"action", action::kDismissed}, {"reason", static_cast<int>(reason)}};
  params.PutAll(RefusalExtras(TableOf(id)));
  services_.users.Send(id, ResponseLine(kGameReply, name_, std::move(params)));
}

void Room::Command(AccountId id, int cmd, const net::Object& data) {
  Table* table = TableOf(id);
  if (!table) return;
  // A copy, because handling the command may take the guest off the table's list.
  const Guest guest = *table->FindGuest(id);
  Guarded(*table, [&] {
    // A command that cannot be read is its sender's fault, and no reason to close the table.
    try {
      table->OnCommand(guest, cmd, data);
    } catch (const net::BadData&) {
    } catch (const rules::BadCardText&) {
    }
  });
}

void Room::Chat(AccountId from, std::string_view text, std::optional<AccountId> to) {
  const Table* table = TableOf(from);
  // A private message to someone who is not at this table is dropped without a reply.
  if (!table || (to && !table->FindGuest(*to))) return;
  const std::string message = CutChat(text);
  // A line that shows nothing goes to nobody.
  if (message.empty()) return;
  const std::string line =
      net::Encode(net::Object{{"event", to ? "privateMessage" : "publicMessage"},
                              {"sender", from},
                              {"message", message},
                              {"data", net::Object{{"uid", table->FindGuest(from)->lid}}}});
  for (const Guest& guest : table->Guests()) {
    if (!to || guest.id == *to || guest.id == from) services_.users.Send(guest.id, line);
  }
}

void Room::Leave(AccountId id, Departure departure) {
  Table* table = TableOf(id);
  if (!table) return;
  // Copied before the removal, since OnLeave still needs to know who left.
  const Guest guest = *table->FindGuest(id);
  table->RemoveGuest(id);
  Guarded(*table, [&] { table->OnLeave(guest, departure); });
}

void Room::Guarded(Table& table, const std::function<void()>& work) {
  const int id = table.Id();
  try {
    work();
  } catch (const std::exception& error) {
    services_.log(fmt::format("closing table {} of {}: {}", id, name_, error.what()));
    table.Close();
  }
  // A table without guests lives on while it still holds stakes, and goes after a later call that
  // finds both empty.
  const bool isOver = table.guests_.empty() && table.stakes_.empty();
  if (!isOver && table.IsOpen()) {
    openTables_.insert(id);
  } else {
    openTables_.erase(id);
  }
  // Destroys the table, so it has to come last.
  if (isOver) tables_.erase(id);
}

Table* Room::TableOf(AccountId id) const {
  const auto found = tableOf_.find(id);
  return found == tableOf_.end() ? nullptr : found->second;
}

}  // namespace varnock::server
