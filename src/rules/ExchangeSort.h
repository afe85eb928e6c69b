#pragma once

#include <utility>
#include <vector>

namespace varnock::rules {

// Sorts by `keyOf`, greatest first. Unlike std::sort it leaves equal keys in one known order on
// every platform, and the game's tie-breaks are that order.
template <typename KeyOf>
std::vector<int> ExchangeSorted(std::vector<int> positions, KeyOf keyOf) {
  for (std::size_t i = 0; i < positions.size(); ++i) {
    for (std::size_t j = i + 1; j < positions.size(); ++j) {
      if (keyOf(positions[i]) < keyOf(positions[j])) std::swap(positions[i], positions[j]);
    }
  }
  return positions;
}

}  // namespace varnock::rules
