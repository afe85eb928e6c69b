/*
 * Turns bids and tricks into points, adds them up over the rounds and ranks the seats. A seat is
 * an index into the vector of totals.
 */
#include "rules/TrickScore.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "rules/ExchangeSort.h"

namespace varnock::rules {

// A bid of 3 with 5 tricks gives 3 + 2 / 10 = 3.2, and with 2 tricks gives -3.
float RoundPoints(int bid, int tricks) {
  const auto promised = static_cast<float>(bid);
  if (tricks < bid) return -promised;
  return promised + (static_cast<float>(tricks) - promised) / 10;
}

float TotalPoints(const std::vector<float>& rounds) {
  const double sum = std::accumulate(rounds.begin(), rounds.end(), 0.0f);
  // Tenths such as 3.2 have no exact binary form, so the error that a sum gathers is rounded away
  // here.
  const double tenths = std::nearbyint(sum * 10);
  // Rounds that cancel out can leave a negative zero, which would be printed as "-0".
  return tenths == 0 ? 0.0f : static_cast<float>(tenths / 10);
}

std::vector<int> Standings(const std::vector<float>& totals) {
  std::vector<int> seats(totals.size());
  std::iota(seats.begin(), seats.end(), 0);
  return ExchangeSorted(std::move(seats), [&](int seat) { return totals[seat]; });
}

std::vector<int> Positions(const std::vector<float>& totals) {
  std::vector<int> positions(totals.size());
  int place = 0;
  // Inverts the standings: totals 5, 9, 7 rank the seats 1, 2, 0, so the positions are 3, 1, 2.
  for (const int seat : Standings(totals)) positions[seat] = ++place;
  return positions;
}

bool IsGameOver(int roundsPlayed, int roundsLimit, const std::vector<float>& totals, float target) {
  return roundsPlayed >= roundsLimit ||
         std::any_of(totals.begin(), totals.end(), [&](float total) { return total >= target; });
}

}  // namespace varnock::rules
