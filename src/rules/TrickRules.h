#pragma once

#include <vector>

#include "rules/Card.h"
#include "rules/Chance.h"

// The play of the trick-taking game. A trick lists its cards in the order they were played.
// Results are positions in the list that was handed in, so that a view can find its own objects.
namespace varnock::rules {

inline constexpr int kTrickSeats = 4;
inline constexpr int kTricksPerRound = 13;
inline constexpr std::string_view kTrumps = kSpades;

// 0, 1, 2, ... for each card.
std::vector<int> AllOf(const std::vector<Card>& cards);

// The cards of one suit, in the order they stand.
std::vector<int> OfSuit(const std::vector<Card>& cards, std::string_view suit);

// Highest value first. Cards of equal value stay where an exchange sort leaves them, which
// decides what a computer player discards.
std::vector<int> HighestFirst(const std::vector<Card>& cards, std::vector<int> among);
std::vector<int> HighestFirst(const std::vector<Card>& cards);

// How a hand is fanned: hearts, clubs, diamonds, spades, each from ace down.
std::vector<int> FanOrder(const std::vector<Card>& hand);

// The led suit in hand order; else the spades, highest first; else every card, highest first.
// The leader may play any card, and they come in hand order.
std::vector<int> LegalCards(const std::vector<Card>& hand, const std::vector<Card>& trick);

// Whether the hand holds that suit and value, and may play it.
bool IsLegal(const std::vector<Card>& hand, const std::vector<Card>& trick, const Card& card);

// The highest spade, else the highest card of the led suit. Throws for an empty trick.
int TrickWinner(const std::vector<Card>& trick);

// One card for each seat, exactly one of them a spade; the seat that draws it deals.
std::vector<Card> DealerDraw(const Chance& chance);

// The items at the given positions: Pick(cardObjects, LegalCards(hand, trick)).
template <typename T>
std::vector<T> Pick(const std::vector<T>& items, const std::vector<int>& positions) {
  std::vector<T> picked;
  picked.reserve(positions.size());
  for (const int position : positions) picked.push_back(items.at(position));
  return picked;
}

}  // namespace varnock::rules
