#pragma once

#include <memory>
#include <unordered_map>

#include "server/Table.h"

namespace varnock::server {

// One game's tables, and who sits at which. As it stands it seats everyone at public tables.
class Room {
 public:
  using TableMaker = std::function<std::unique_ptr<Table>(Room&)>;

  // A player with fewer free chips than `leastChips` is not seated.
  Room(Services& services, std::string_view name, TableMaker makeTable, int leastChips = 0);
  Room(const Room&) = delete;
  Room& operator=(const Room&) = delete;
  virtual ~Room() = default;

  const std::string& Name() const { return name_; }
  std::size_t TableCount() const { return tables_.size(); }

  // The ready command. It does nothing for a player who is at a table already.
  void Ready(AccountId id, const net::Object& data);
  void Command(AccountId id, int cmd, const net::Object& data);
  // To everyone at the sender's table, or to the sender and `to` when both are there.
  void Chat(AccountId from, std::string_view text, std::optional<AccountId> to);
  void Leave(AccountId id, Departure departure);
  // The player has sat down to another game.
  virtual void Forget(AccountId /*id*/) {}

 protected:
  // Finds `guest` a table, or refuses. `data` is the ready command's.
  virtual void Place(const Guest& guest, const net::Object& data);
  // What a 799 carries besides its action and reason; `table` is null for a player at none.
  virtual net::Object RefusalExtras(const Table* /*table*/) const { return {}; }

  Table& Add(std::unique_ptr<Table> table);
  void Seat(Table& table, const Guest& guest);
  // Sends 799.
  void Refuse(AccountId id, Reason reason);
  // Runs `work` on `table`, which may be gone afterwards.
  void Guarded(Table& table, const std::function<void()>& work);

 private:
  friend class Table;

  Table* TableOf(AccountId id) const;

  Services& services_;
  std::string name_;
  TableMaker makeTable_;
  int leastChips_;
  int lastTableId_ = 0;
  std::unordered_map<AccountId, Table*> tableOf_;
  std::set<int> openTables_;
  std::unordered_map<int, std::unique_ptr<Table>> tables_;
};

// A room of public tables of one type.
template <class GameTable>
std::unique_ptr<Room> PublicRoom(Services& services, std::string_view name, int leastChips = 0) {
  return std::make_unique<Room>(
      services, name, [](Room& room) { return std::make_unique<GameTable>(room); }, leastChips);
}

}  // namespace varnock::server
