/*
 * Holds the two hands of a match and what each player has staked on either side. The winner is
 * settled by the deal in the constructor; Show only moves the count of cards that lie face up.
 * Prizes and gains are worked out from the stakes on request, so nothing has to be updated when a
 * match ends.
 */
#include "server/war/WarMatch.h"

#include <algorithm>

#include "rules/Showdown.h"

namespace varnock::server {
namespace {

constexpr int kHandSize = 3;
constexpr int kPayout = 2;

}  // namespace

std::optional<WarMatch::Side> WarMatch::SideNamed(std::string_view name) {
  for (const Side side : kSides) {
    if (name == NameOf(side)) return side;
  }
  return std::nullopt;
}

WarMatch::WarMatch(const rules::Chance& chance) {
  std::vector<Card> deck = rules::Deck();
  do {
    rules::Shuffle(deck, chance);
    hands_[kRed].assign(deck.begin(), deck.begin() + kHandSize);
    // Red takes the first three cards and black the last three, so no card is in both hands. Ties
    // are dealt again, which lets Winner treat "not red" as black.
    hands_[kBlack].assign(deck.end() - kHandSize, deck.end());
  } while (std::is_eq(rules::CompareHands(hands_[kRed], hands_[kBlack])));
}

std::vector<Card> WarMatch::Shown(Side side) const {
  return {hands_[side].begin(), hands_[side].begin() + shown_[side]};
}

WarMatch::Side WarMatch::Winner() const {
  return std::is_gt(rules::CompareHands(hands_[kRed], hands_[kBlack])) ? kRed : kBlack;
}

int WarMatch::WinningLevel() const { return rules::LevelOf(hands_[Winner()]); }

WarMatch::Stakes WarMatch::StakesOf(AccountId player) const {
  const auto found = stakes_.find(player);
  return found == stakes_.end() ? Stakes{} : found->second;
}

WarMatch::Stakes WarMatch::Totals() const {
  Stakes totals{};
  for (const auto& [player, stakes] : stakes_) {
    for (const Side side : kSides) totals[side] += stakes[side];
  }
  return totals;
}

// Equal stakes share the lead: with 50, 50 and 20 on red, both players with 50 are leaders. A
// stake of 0 never leads.
bool WarMatch::IsLeader(AccountId player) const {
  const Stakes own = StakesOf(player);
  return std::any_of(kSides.begin(), kSides.end(), [&](Side side) {
    const auto hasMore = [&](const auto& other) { return other.second[side] > own[side]; };
    return own[side] > 0 && std::none_of(stakes_.begin(), stakes_.end(), hasMore);
  });
}

std::int64_t WarMatch::PrizeOf(AccountId player) const {
  return kPayout * StakesOf(player)[Winner()];
}

// With 100 on red and 50 on black, a win for red gives 200 - 150 = 50, and a win for black 100 -
// 150 = -50.
int WarMatch::GainOf(AccountId player) const {
  const Stakes stakes = StakesOf(player);
  return static_cast<int>(PrizeOf(player) - stakes[kRed] - stakes[kBlack]);
}

}  // namespace varnock::server
