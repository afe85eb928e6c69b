#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "rules/Card.h"
#include "rules/Chance.h"
#include "server/Accounts.h"

namespace varnock::server {

// The cards and the stakes of one match of War.
class WarMatch {
 public:
  // Numbered as "team" is on the wire.
  enum Side { kRed, kBlack };
  static constexpr std::array kSides = {kRed, kBlack};
  using Stakes = std::array<std::int64_t, kSides.size()>;

  static std::string_view NameOf(Side side) { return side == kRed ? "red" : "black"; }
  static std::optional<Side> SideNamed(std::string_view name);

  // Deals three cards a side, face down, that do not tie.
  explicit WarMatch(const rules::Chance& chance);

  // The side's cards that lie face up.
  std::vector<Card> Shown(Side side) const;
  const Card& NextCard(Side side) const { return hands_[side].at(shown_[side]); }
  void Show(Side side, int count) { shown_[side] += count; }

  Side Winner() const;
  int WinningLevel() const;

  void Bet(AccountId player, Side side, int amount) { stakes_[player][side] += amount; }
  Stakes StakesOf(AccountId player) const;
  Stakes Totals() const;
  // Whether nobody has more than this player on one of the sides.
  bool IsLeader(AccountId player) const;
  std::int64_t PrizeOf(AccountId player) const;
  // The prize less all that the player staked.
  int GainOf(AccountId player) const;

 private:
  std::array<std::vector<Card>, kSides.size()> hands_;
  std::array<int, kSides.size()> shown_{};
  std::map<AccountId, Stakes> stakes_;
};

}  // namespace varnock::server
