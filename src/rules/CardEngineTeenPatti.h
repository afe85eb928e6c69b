#pragma once

#include <string>
#include <vector>

#include "rules/Card.h"

// The ranking of one hand of three cards.
namespace varnock::CardEngineTeenPatti {

// A lower level is a stronger hand.
enum Level : int { kTrail = 1, kPureSequence, kSequence, kColor, kPair, kHighCard };

struct WinnerIndex {
  int level = 0;
  int index = 0;
  int value = 0;  // The highest card, also for a pair and for ace-2-3.
  int sum = 0;
};

// How many of the three pairs of cards have equal values: 0, 1 or 3.
int checkTrail(const std::vector<Card>& cards);
bool checkColor(const std::vector<Card>& cards);
// Both take the cards in ascending order. Ace-2-3 is a sequence; king-ace-2 is not.
bool checkSequence(const std::vector<Card>& cards);
bool checkPureSequence(const std::vector<Card>& cards);

// Both leave the cards sorted by ascending value, and throw std::out_of_range for fewer than three.
WinnerIndex getWinner(std::vector<Card>& playerCards);
WinnerIndex weightHand(std::vector<Card>& cards);

// A hand's strength in percent.
int getChance(int level, int value);

}  // namespace varnock::CardEngineTeenPatti

namespace varnock::Util {

// "Trail", "Pure Sequence", "Sequence", "Color", "Pair" or "High card"; "" for no cards.
// Sorts the cards as weightHand does.
std::string GetHandRankWithPercentage(std::vector<Card>& cards);
std::string GetHandRankWithPercentage(std::vector<Card>&& cards);

}  // namespace varnock::Util
