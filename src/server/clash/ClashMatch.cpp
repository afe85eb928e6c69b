/*
 * Keeps the cards of one match: the deck, the centre cards, and each side's hand and slots. A turn
 * deals both players a hand, and placing one card discards the rest, so an empty hand means that
 * its player is done. The match is over when no slot is free on either side.
 */
#include "server/clash/ClashMatch.h"

#include <algorithm>
#include <cstdlib>

namespace varnock::server {
namespace {

constexpr int kHandSize = 4;

// The slots run along the columns twice: with three columns, slots 1 and 4 both belong to column
// 1.
int ColumnOf(int slot) { return slot % rules::kClashColumns; }

// Roughly the points that a column will end with, given the best of four cards for each gap.
double Promise(const std::vector<Card>& column) {
  // A 7 and an 8 of one type promise 0.8 + 2.2 + 2 = 5, so adding the 8 to a lone 7 is worth 5 -
  // 2.5 = 2.5. Three cards are complete and rated exactly.
  if (column.size() == 1) return 2.5;
  if (column.size() > 2) return rules::RateClashHand(column).points;
  const int distance = std::abs(column[0].value - column[1].value);
  if (distance == 0) return 3.2;
  const double forSequence = distance == 1 ? 2.2 : distance == 2 ? 1.3 : 0;
  const double forColor = column[0].type == column[1].type ? 2 : 0;
  return 0.8 + forSequence + forColor;
}

}  // namespace

// centre_ is drawn from deck_, so deck_ must stay declared before it.
ClashMatch::ClashMatch(std::vector<Card> deck)
    : deck_(std::move(deck)), centre_(Draw(rules::kClashColumns)) {}

// Takes from the end, and needs at least `count` cards there. With three columns a match uses 51:
// 3 in the centre, and 4 for each player in each of six turns.
std::vector<Card> ClashMatch::Draw(int count) {
  std::vector<Card> cards(deck_.end() - count, deck_.end());
  deck_.resize(deck_.size() - cards.size());
  return cards;
}

void ClashMatch::DealTurn() {
  for (Side& side : sides_) side.hand = Draw(kHandSize);
}

std::vector<int> ClashMatch::FreeSlots(int player) const {
  std::vector<int> free;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!sides_.at(player).slots[slot]) free.push_back(slot);
  }
  return free;
}

std::optional<Card> ClashMatch::Place(int player, const Move& move) {
  Side& side = sides_.at(player);
  const int held = rules::IndexOf(side.hand, move.card);
  // The range is tested before the slot is read, as the number may come straight from a client.
  if (held < 0 || move.slot < 0 || move.slot >= kSlots || side.slots[move.slot]) return {};
  side.slots[move.slot] = side.hand[held];
  side.hand.clear();
  return side.slots[move.slot];
}

bool ClashMatch::IsTurnOver() const {
  return std::all_of(sides_.begin(), sides_.end(),
                     [](const Side& side) { return side.hand.empty(); });
}

bool ClashMatch::IsOver() const { return FreeSlots(0).empty() && FreeSlots(1).empty(); }

ClashMatch::Move ClashMatch::BestMove(int player) const {
  const rules::ClashHands columns = Columns(player);
  std::optional<std::pair<double, int>> bestWorth;
  Move best;
  for (const int slot : FreeSlots(player)) {
    for (const Card& card : Hand(player)) {
      std::vector<Card> column = columns[ColumnOf(slot)];
      const double before = Promise(column);
      column.push_back(card);
      // Equal gains are decided by the higher card value, and full ties keep the move found first.
      // Without a hand or a free slot the default Move is returned.
      const std::pair worth{Promise(column) - before, card.value};
      if (bestWorth && worth <= *bestWorth) continue;
      bestWorth = worth;
      best = {card, slot};
    }
  }
  return best;
}

rules::ClashHands ClashMatch::Columns(int player) const {
  rules::ClashHands columns;
  for (int column = 0; column < rules::kClashColumns; ++column) columns[column] = {centre_[column]};
  for (int slot = 0; slot < kSlots; ++slot) {
    if (const auto& card = sides_.at(player).slots[slot]) columns[ColumnOf(slot)].push_back(*card);
  }
  return columns;
}

}  // namespace varnock::server
