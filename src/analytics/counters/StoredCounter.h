#pragma once

#include <cstdint>
#include <string_view>

namespace varnock::Kestrune::Analytics {

// A number that each product keeps in its own store, 0 until first written. A damaged one is
// reported and reads as 0, so that the next write repairs it. `Number` is int, float, or
// std::int64_t for seconds.
template <class Number>
struct StoredCounter {
  std::string_view key;

  Number Get(std::string_view productName) const;
  void Set(std::string_view productName, Number value) const;
  // Stops at the ends of the range.
  void Add(std::string_view productName, Number amount) const;
};

}  // namespace varnock::Kestrune::Analytics
