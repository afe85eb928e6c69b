/*
 * Decides the computer's bid and its card. The bid adds up points per card; the choice tries its
 * cases in turn: leading, a last card, following suit, trumping, and discarding. The helpers work
 * on lists of hand positions ordered highest first, so front() is the strongest candidate and
 * back() the weakest.
 */
#include "rules/ComputerPlayer.h"

#include <algorithm>

#include "rules/TrickRules.h"

namespace varnock::rules {
namespace {

constexpr int kPointsPerTrick = 100;

int PointsOf(const Card& card) {
  switch (card.value) {
    case kAce: return 100;
    case kKing: return 80;
    case kQueen: return 60;
    case kJack: return 40;
    case 10: return 30;
    default: break;
  }
  // Below ten only trumps count: 15 for a 6 or 7, and 10 for a 2 to 5.
  if (card.type != kTrumps) return 0;
  if (card.value == 9) return 30;
  if (card.value == 8) return 20;
  return card.value >= 6 ? 15 : 10;
}

std::vector<int> SuitHighestFirst(const std::vector<Card>& cards, std::string_view suit) {
  return HighestFirst(cards, OfSuit(cards, suit));
}

// Plays high while the trick can still be won, and otherwise as low as it can.
int FollowSuit(const std::vector<Card>& hand, const std::vector<Card>& trick,
               const std::vector<int>& suit) {
  const Card& best = trick[TrickWinner(trick)];
  const Card& highest = hand[suit.front()];
  // Once a trump leads the trick, the types differ for a plain suit, and even an ace gives way to
  // the lowest card.
  return highest.type == best.type && highest.value > best.value ? suit.front() : suit.back();
}

int Trump(const std::vector<Card>& hand, const std::vector<Card>& trick,
          const std::vector<int>& trumps, const Chance& chance) {
  const bool playsLast = std::ssize(trick) == kTrickSeats - 1;
  const Card& best = trick[TrickWinner(trick)];
  if (best.type != kTrumps) return playsLast ? trumps.front() : AnyOf(trumps, chance);

  std::vector<int> winning = trumps;
  // Erasing keeps the order, so back() is the cheapest winner: against a trump 9, holding king,
  // jack and 5 leaves king and jack, and the last player plays the jack.
  std::erase_if(winning, [&](int position) { return hand[position].value <= best.value; });
  if (winning.empty()) return trumps.back();
  return playsLast ? winning.back() : AnyOf(winning, chance);
}

}  // namespace

int EstimateTricks(const std::vector<Card>& hand) {
  int points = 0;
  for (const Card& card : hand) points += PointsOf(card);
  // The division drops the remainder: ace, king and queen make 240 points, so 2 tricks.
  return points / kPointsPerTrick;
}

int ComputerBid(const std::vector<Card>& hand) { return std::max(EstimateTricks(hand), 1); }

int ComputerChoice(const std::vector<Card>& hand, const std::vector<Card>& trick,
                   const Chance& chance) {
  // This must come before trick.front() is read. An empty hand is sent here too, as AnyOf throws
  // for an empty list.
  if (trick.empty() || hand.empty()) return AnyOf(AllOf(hand), chance);
  if (hand.size() == 1) return 0;
  if (const auto suit = SuitHighestFirst(hand, trick.front().type); !suit.empty()) {
    return FollowSuit(hand, trick, suit);
  }
  if (const auto trumps = SuitHighestFirst(hand, kTrumps); !trumps.empty()) {
    return Trump(hand, trick, trumps, chance);
  }
  return HighestFirst(hand).back();
}

}  // namespace varnock::rules
