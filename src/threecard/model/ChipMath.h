#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// The amounts come from the server, so their sums stop at the ends of an int.
namespace varnock {

inline int AddChips(int a, int b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

inline int Doubled(int chips) { return AddChips(chips, chips); }

}  // namespace varnock
