#pragma once

#include <array>
#include <compare>
#include <string_view>
#include <vector>

#include "rules/CardEngineTeenPatti.h"

// One hand of three cards against another, as War and Clash decide it.
namespace varnock::rules {

int LevelOf(std::vector<Card> hand);

// Greater when `a` wins: by level, then by the cards from the highest down. A pair counts its
// paired value first, and ace-2-3 ranks just below queen-king-ace. Suits never break a tie.
std::strong_ordering CompareHands(const std::vector<Card>& a, const std::vector<Card>& b);

inline constexpr int kClashColumns = 3;
inline constexpr int kClashColumnBonus = 1;
inline constexpr int kClashSweepBonus = 3;
inline constexpr int kClashTrailPoints = 10;
inline constexpr int kClashHighestScore =
    kClashColumns * (kClashTrailPoints + kClashColumnBonus) + kClashSweepBonus;

struct ClashHand {
  std::string_view name;
  int points = 0;
};

ClashHand RateClashHand(const std::vector<Card>& hand);

// One player's hands, from the left column to the right.
using ClashHands = std::array<std::vector<Card>, kClashColumns>;

// My total less theirs. A total is the points of the hands and a bonus for each column won, with a
// further one for winning all three.
int ClashScore(const ClashHands& mine, const ClashHands& theirs);

}  // namespace varnock::rules
