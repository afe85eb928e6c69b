#pragma once

#include <array>
#include <optional>
#include <vector>

#include "rules/Showdown.h"

namespace varnock::server {

// The cards of one match of Clash. Its players are 0 and 1.
class ClashMatch {
 public:
  static constexpr int kPlayers = 2;
  static constexpr int kSlots = 2 * rules::kClashColumns;

  struct Move {
    Card card;
    int slot = 0;
  };

  // Lays out the centre cards from a shuffled deck.
  explicit ClashMatch(std::vector<Card> deck);

  const std::vector<Card>& Centre() const { return centre_; }

  // Gives each player four fresh cards.
  void DealTurn();
  // Empty once the player has placed a card this turn.
  const std::vector<Card>& Hand(int player) const { return sides_.at(player).hand; }
  std::vector<int> FreeSlots(int player) const;
  // The card as it was dealt; nothing, and no change, unless it is in the hand and the slot free.
  std::optional<Card> Place(int player, const Move& move);
  bool IsTurnOver() const;
  bool IsOver() const;

  // The computer player's choice: the move that adds most to a column's likely points.
  Move BestMove(int player) const;

  // Each column's centre card, with what the player has placed under it.
  rules::ClashHands Columns(int player) const;

 private:
  struct Side {
    std::vector<Card> hand;
    std::array<std::optional<Card>, kSlots> slots;
  };

  std::vector<Card> Draw(int count);

  std::vector<Card> deck_;
  std::vector<Card> centre_;
  std::array<Side, kPlayers> sides_;
};

}  // namespace varnock::server
