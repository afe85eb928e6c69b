/*
 * Works out what may be played to a trick, who takes it and which cards decide the dealer. Nearly
 * everything is a list of positions in the caller's vector: AllOf and OfSuit make such lists,
 * HighestFirst reorders them by value, and the rest combine these. Nothing is remembered between
 * calls, and DealerDraw takes its randomness from the caller.
 */
#include "rules/TrickRules.h"

#include <algorithm>
#include <numeric>

#include "rules/ExchangeSort.h"

namespace varnock::rules {

std::vector<int> AllOf(const std::vector<Card>& cards) {
  std::vector<int> positions(cards.size());
  std::iota(positions.begin(), positions.end(), 0);
  return positions;
}

std::vector<int> OfSuit(const std::vector<Card>& cards, std::string_view suit) {
  std::vector<int> positions = AllOf(cards);
  std::erase_if(positions, [&](int position) { return cards[position].type != suit; });
  return positions;
}

// Sorts positions and leaves the cards alone: values 5, 14, 9 among positions 0, 1, 2 give 1, 2,
// 0. A position outside `cards` throws.
std::vector<int> HighestFirst(const std::vector<Card>& cards, std::vector<int> among) {
  return ExchangeSorted(std::move(among), [&](int position) { return cards.at(position).value; });
}

std::vector<int> HighestFirst(const std::vector<Card>& cards) {
  return HighestFirst(cards, AllOf(cards));
}

std::vector<int> FanOrder(const std::vector<Card>& hand) {
  std::vector<int> order;
  for (const std::string_view suit : {kHearts, kClubs, kDiamonds, kSpades}) {
    const std::vector<int> cards = HighestFirst(hand, OfSuit(hand, suit));
    order.insert(order.end(), cards.begin(), cards.end());
  }
  return order;
}

// The empty trick has to be dealt with first, because the next step reads its front card. After
// that the first suit the hand can supply decides.
std::vector<int> LegalCards(const std::vector<Card>& hand, const std::vector<Card>& trick) {
  if (trick.empty()) return AllOf(hand);
  if (auto led = OfSuit(hand, trick.front().type); !led.empty()) return led;
  if (auto trumps = OfSuit(hand, kTrumps); !trumps.empty()) return HighestFirst(hand, trumps);
  return HighestFirst(hand);
}

bool IsLegal(const std::vector<Card>& hand, const std::vector<Card>& trick, const Card& card) {
  const std::vector<int> legal = LegalCards(hand, trick);
  return std::find(legal.begin(), legal.end(), IndexOf(hand, card)) != legal.end();
}

// When spades are led, the first list already holds every rival. A discard of another suit is
// never a rival: hearts 14, spades 2, hearts 10 gives position 1.
int TrickWinner(const std::vector<Card>& trick) {
  std::vector<int> rivals = OfSuit(trick, kTrumps);
  if (rivals.empty()) rivals = OfSuit(trick, trick.at(0).type);
  return HighestFirst(trick, rivals).front();
}

std::vector<Card> DealerDraw(const Chance& chance) {
  std::vector<Card> others = Deck();
  const std::vector<Card> spades = Pick(others, OfSuit(others, kSpades));
  // Goes after the spades have been copied out, so that the loop below cannot draw one.
  std::erase_if(others, [](const Card& card) { return card.type == kSpades; });

  std::vector<Card> draw;
  while (std::ssize(draw) < kTrickSeats - 1) {
    const int drawn = chance(static_cast<int>(others.size()));
    draw.push_back(others.at(drawn));
    others.erase(others.begin() + drawn);
  }
  const int dealer = chance(kTrickSeats);
  // Three cards are drawn by now, so a `dealer` of 0 to 3 can put the spade at any place, 3 being
  // the end.
  draw.insert(draw.begin() + dealer, AnyOf(spades, chance));
  return draw;
}

}  // namespace varnock::rules
