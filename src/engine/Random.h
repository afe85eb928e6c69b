#pragma once

#include <cstdint>

// The game's one source of chance. It is seeded from the operating system unless Seed is called.
namespace varnock::Random {

void Seed(std::uint64_t seed);

// From `min` up to, but not including, `max`; `min` when there is nothing between them.
int Range(int min, int max);
// From `min` to `max`, both included.
float Between(float min, float max);

// The same source, in the form that std::shuffle takes.
struct Generator {
  using result_type = std::uint64_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return UINT64_MAX; }
  result_type operator()() const;
};

}  // namespace varnock::Random
