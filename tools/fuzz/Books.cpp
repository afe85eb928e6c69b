#include "fuzz/Books.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <map>
#include <set>
#include <vector>

#include "fuzz/Session.h"

namespace varnock::fuzz {

void CheckBooks(std::span<const Told> players, std::span<const int> lastTold, bool isWar) {
  // Not by table: a kill between the two players' starts of the next match leaves one of them
  // holding it and the other the match before, booked.
  std::map<std::pair<int, std::string>, std::vector<int>> gainsInMatch;
  for (std::size_t i = 0; i < players.size(); ++i) {
    const Told& player = players[i];
    const auto& match = player.match;
    if (player.isInDoubt) continue;
    Require((match && !match->isBooked) || player.chips == lastTold[i],
            fmt::format("{} chips have become {}", lastTold[i], player.chips));
    if (!match || (isWar && match->stake != kWarBet)) continue;
    gainsInMatch[{match->table, match->start}].push_back(player.chips - match->chipsBefore);
  }
  for (const auto& [match, gains] : gainsInMatch) {
    const bool isWhole = isWar ? std::set(gains.begin(), gains.end()).size() == 1
                               : gains.size() != 2 || gains[0] == -gains[1];
    Require(isWhole, fmt::format("a match is half booked at table {}: {}", match.first, gains));
  }
}

}  // namespace varnock::fuzz
