/*
 * Ranks a hand of three cards and puts its strength into a percentage or a name. getWinner sorts
 * the caller's cards in place first, because the sequence check made through LevelOf and the
 * reading of the highest card both depend on that order.
 */
#include "rules/CardEngineTeenPatti.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

namespace varnock::CardEngineTeenPatti {
namespace {

// The order of the tests matters, since a hand can pass several: 5-6-7 in one suit is also a plain
// sequence and a color, and must be caught as a pure sequence first.
Level LevelOf(const std::vector<Card>& sorted) {
  const int equalPairs = checkTrail(sorted);
  if (equalPairs == 3) return kTrail;
  if (checkPureSequence(sorted)) return kPureSequence;
  if (checkSequence(sorted)) return kSequence;
  if (checkColor(sorted)) return kColor;
  return equalPairs == 1 ? kPair : kHighCard;
}

// Clamps first, because converting a double outside int's range is undefined.
int Narrowed(double number) {
  return static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

}  // namespace

int checkTrail(const std::vector<Card>& cards) {
  const int a = cards.at(0).value;
  const int b = cards.at(1).value;
  const int c = cards.at(2).value;
  // Two equalities imply the third, so 2 cannot occur: 7-7-7 gives 3 and 7-7-9 gives 1.
  return (a == b) + (a == c) + (b == c);
}

bool checkColor(const std::vector<Card>& cards) {
  return std::all_of(cards.begin(), cards.end(),
                     [&](const Card& card) { return card.type == cards.front().type; });
}

bool checkSequence(const std::vector<Card>& cards) {
  const auto isGap = [&](const Card& card, const Card& next) {
    // In ascending order ace-2-3 is 2, 3, 14, so the step from 3 to 14 is no gap when the hand
    // begins with 2.
    const bool lowAce = cards.front().value == 2 && card.value == 3 && next.value == rules::kAce;
    return !lowAce && next.value != std::int64_t{card.value} + 1;
  };
  return std::adjacent_find(cards.begin(), cards.end(), isGap) == cards.end();
}

bool checkPureSequence(const std::vector<Card>& cards) {
  return checkSequence(cards) && checkColor(cards);
}

WinnerIndex getWinner(std::vector<Card>& playerCards) {
  std::stable_sort(playerCards.begin(), playerCards.end(),
                   [](const Card& a, const Card& b) { return a.value < b.value; });
  const int highest = playerCards.at(2).value;
  // Starting from 0.0 adds in double, where extreme values cannot overflow as they could in int.
  const double sum = 0.0 + playerCards[0].value + playerCards[1].value + highest;
  return {.level = LevelOf(playerCards), .value = highest, .sum = Narrowed(sum)};
}

WinnerIndex weightHand(std::vector<Card>& cards) { return getWinner(cards); }

int getChance(int level, int value) {
  // A trail of aces gives 83.3 + 16.7 = 100, and a high card of 7 gives 0 + 8.3, rounded to 8.
  const float forLevel = (6.0f - static_cast<float>(level)) * 16.666668f;
  const float forValue = static_cast<float>(std::int64_t{value} * 10) / 14 * 10 * 0.16666667f;
  return Narrowed(std::nearbyint((forLevel + forValue) * 100 / 100));
}

}  // namespace varnock::CardEngineTeenPatti

namespace varnock::Util {

std::string GetHandRankWithPercentage(std::vector<Card>& cards) {
  if (cards.empty()) return {};
  constexpr std::array kNames = {"Trail", "Pure Sequence", "Sequence",
                                 "Color", "Pair",          "High card"};
  return kNames.at(CardEngineTeenPatti::weightHand(cards).level - CardEngineTeenPatti::kTrail);
}

// `cards` has a name and so is an lvalue here: the call reaches the overload above, not this one
// again.
std::string GetHandRankWithPercentage(std::vector<Card>&& cards) {
  return GetHandRankWithPercentage(cards);
}

}  // namespace varnock::Util
