#pragma once

#include <vector>

// The scoring of the trick-taking game.
namespace varnock::rules {

inline constexpr int kRoundsPerGame = 5;
inline constexpr float kOfflineTarget = 20;
inline constexpr float kOnlineTarget = 10;

// The bid and a tenth for each extra trick when it is met, else minus the bid.
float RoundPoints(int bid, int tricks);

// The sum, rounded to one decimal.
float TotalPoints(const std::vector<float>& rounds);

// The seats from the best total to the worst.
std::vector<int> Standings(const std::vector<float>& totals);

// Each seat's place, from 1. Equal totals still get different places.
std::vector<int> Positions(const std::vector<float>& totals);

bool IsGameOver(int roundsPlayed, int roundsLimit, const std::vector<float>& totals, float target);

}  // namespace varnock::rules
