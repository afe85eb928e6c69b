#include "rules/Showdown.h"

namespace varnock::rules {
namespace {

using namespace CardEngineTeenPatti;

// Compared from the left; greater is stronger.
std::array<int, 4> StrengthOf(std::vector<Card> hand) {
  const int level = getWinner(hand).level;
  const int low = hand[0].value;
  const int middle = hand[1].value;
  const int high = hand[2].value;
  // In a sorted pair the middle card is always one of the two. Ace-2-3 needs no case of its own:
  // read from the ace down it already falls between queen-king-ace and jack-queen-king.
  if (level == kPair) return {-level, middle, middle == low ? high : low, 0};
  return {-level, high, middle, low};
}

int ClashTotal(const ClashHands& mine, const ClashHands& theirs) {
  int points = 0;
  int won = 0;
  for (int column = 0; column < kClashColumns; ++column) {
    points += RateClashHand(mine[column]).points;
    if (std::is_gt(CompareHands(mine[column], theirs[column]))) ++won;
  }
  return points + won * kClashColumnBonus + (won == kClashColumns ? kClashSweepBonus : 0);
}

}  // namespace

int LevelOf(std::vector<Card> hand) { return getWinner(hand).level; }

std::strong_ordering CompareHands(const std::vector<Card>& a, const std::vector<Card>& b) {
  return StrengthOf(a) <=> StrengthOf(b);
}

ClashHand RateClashHand(const std::vector<Card>& hand) {
  switch (LevelOf(hand)) {
    case kTrail: return {"Trail", kClashTrailPoints};
    case kPureSequence: return {"Pure Sequence", 8};
    case kSequence: return {"Sequence", 6};
    case kColor: return {"Color", 4};
    case kPair: return {"Pair", 2};
    default: return {"High Card", 0};
  }
}

int ClashScore(const ClashHands& mine, const ClashHands& theirs) {
  return ClashTotal(mine, theirs) - ClashTotal(theirs, mine);
}

}  // namespace varnock::rules
