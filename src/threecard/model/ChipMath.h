#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Amounts come from the server, so their arithmetic saturates.
namespace varnock {

inline int ClampChips(std::int64_t amount) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(amount, Limits::min(), Limits::max()));
}

inline int AddChips(int a, int b) { return ClampChips(std::int64_t{a} + b); }

inline int Doubled(int amount) { return AddChips(amount, amount); }

}  // namespace varnock
