#pragma once

#include <array>
#include <optional>
#include <vector>

#include "rules/TrickRules.h"

namespace varnock::server {

// Turns and the deal pass downward through the seats.
constexpr int NextSeat(int seat) { return (seat + rules::kTrickSeats - 1) % rules::kTrickSeats; }

// The cards, bids and tricks of one round, and the referee of every move.
class TrickRound {
 public:
  struct Hand {
    std::vector<Card> cards;
    std::optional<int> bid;
    int tricks = 0;
  };

  // Nobody holds a card.
  TrickRound() = default;
  TrickRound(const std::vector<Card>& deck, int dealer);

  const Hand& HandOf(int seat) const { return hands_.at(seat); }
  int Turn() const { return turn_; }
  const std::vector<Card>& Trick() const { return trick_; }
  bool HasAllBids() const;
  bool IsTrickFull() const { return trick_.size() == rules::kTrickSeats; }
  bool IsOver() const { return trick_.empty() && HandOf(turn_).cards.empty(); }

  // False, changing nothing, for a second bid or one out of range.
  bool Bid(int seat, int tricks);
  // The card as it was dealt; none, changing nothing, when the move is not allowed.
  std::optional<Card> Play(int seat, const Card& card);
  // Gives the full trick, and the lead, to its winner.
  int CollectTrick();

  // What the computer would bid or play there.
  int SuggestBid(int seat) const;
  Card SuggestCard(const rules::Chance& chance) const;
  float Points(int seat) const;

  static constexpr int kLowestBid = 1;
  static constexpr int kHighestBid = 8;

 private:
  std::array<Hand, rules::kTrickSeats> hands_;
  std::vector<Card> trick_;
  int turn_ = 0;
};

}  // namespace varnock::server
