/*
 * Keeps the cards, bids and tricks of a single round and refuses moves that break the rules. The
 * constructor deals the deck out, Bid takes one bid a seat, and then Play fills a trick that
 * CollectTrick must clear before the next card. The turn moves only in those two methods.
 */
#include "server/trick/TrickRound.h"

#include <algorithm>

#include "rules/ComputerPlayer.h"
#include "rules/TrickScore.h"

namespace varnock::server {

// With four seats and dealer 0 the cards go to seats 3, 2, 1, 0 and round again, and seat 3 leads.
TrickRound::TrickRound(const std::vector<Card>& deck, int dealer) : turn_(NextSeat(dealer)) {
  int seat = dealer;
  for (const Card& card : deck) {
    seat = NextSeat(seat);
    hands_.at(seat).cards.push_back(card);
  }
}

bool TrickRound::HasAllBids() const {
  return std::all_of(hands_.begin(), hands_.end(),
                     [](const Hand& hand) { return hand.bid.has_value(); });
}

bool TrickRound::Bid(int seat, int tricks) {
  Hand& hand = hands_.at(seat);
  if (hand.bid || tricks < kLowestBid || tricks > kHighestBid) return false;
  hand.bid = tricks;
  return true;
}

std::optional<Card> TrickRound::Play(int seat, const Card& card) {
  std::vector<Card>& cards = hands_.at(seat).cards;
  if (seat != turn_ || !rules::IsLegal(cards, trick_, card)) return std::nullopt;
  const auto held = cards.begin() + rules::IndexOf(cards, card);
  // Copied into the trick first, because the erase below invalidates the iterator.
  trick_.push_back(*held);
  cards.erase(held);
  turn_ = NextSeat(turn_);
  return trick_.back();
}

// The winner is an index in playing order. If seat 2 led and index 1 won, one step down makes it
// seat 1.
int TrickRound::CollectTrick() {
  // The turn has come round to the leader again.
  for (int steps = rules::TrickWinner(trick_); steps > 0; --steps) turn_ = NextSeat(turn_);
  trick_.clear();
  ++hands_.at(turn_).tricks;
  return turn_;
}

int TrickRound::SuggestBid(int seat) const {
  return std::min(rules::ComputerBid(HandOf(seat).cards), kHighestBid);
}

Card TrickRound::SuggestCard(const rules::Chance& chance) const {
  const std::vector<Card>& cards = HandOf(turn_).cards;
  return cards.at(rules::ComputerChoice(cards, trick_, chance));
}

float TrickRound::Points(int seat) const {
  return rules::RoundPoints(HandOf(seat).bid.value(), HandOf(seat).tricks);
}

}  // namespace varnock::server
