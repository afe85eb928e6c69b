#pragma once

#include <optional>

#include "server/Table.h"

namespace varnock::server {

// A person or a computer player in a game for chips.
struct Gambler : Guest {
  // A computer player has no account, and carries its chips here.
  std::optional<int> purse{};

  bool IsComputer() const { return purse.has_value(); }
};

// What War and Clash have in common.
class ChipTable : public Table {
 public:
  using Table::Table;

 protected:
  Gambler NewComputerGambler();
  // What the player could still put at stake.
  int ChipsOf(const Gambler& gambler) const;
  // A moment from `earliest` to `latest`, for a computer player to act at.
  Seconds AnyDelay(Seconds earliest, Seconds latest) const;

  // The keys that a player object has in both games.
  static net::Object PlayerObject(const Guest& player, int chips);
};

}  // namespace varnock::server
