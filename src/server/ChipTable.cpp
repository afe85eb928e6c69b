/*
 * Supplies what games for chips share: computer players with a purse, a player's spendable chips,
 * random delays and the common keys of a player object.
 */
#include "server/ChipTable.h"

namespace varnock::server {

Gambler ChipTable::NewComputerGambler() {
  constexpr int kLeastPurse = 60'000;
  constexpr int kPurseStep = 500;
  constexpr int kPurseSteps = 160;
  // With draws from 0 to 159, a purse is 60,000 to 139,500 chips.
  return {NewComputer(), kLeastPurse + kPurseStep * Chance()(kPurseSteps)};
}

int ChipTable::ChipsOf(const Gambler& gambler) const {
  return gambler.purse ? *gambler.purse : FreeChips(gambler.id);
}

Seconds ChipTable::AnyDelay(Seconds earliest, Seconds latest) const {
  constexpr int kSteps = 100;
  // The extra step lets `latest` itself come up. From 1 to 3 seconds, a draw of 50 gives 2.
  return earliest + (latest - earliest) * Chance()(kSteps + 1) / kSteps;
}

net::Object ChipTable::PlayerObject(const Guest& player, int chips) {
  return {{"lid", player.lid},
          {"id", player.id},
          {"name", player.name},
          {"avatarIndex", player.avatar},
          {"pot", chips}};
}

}  // namespace varnock::server
