#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace varnock::fuzz {

// The fuzzer's own chance, apart from the game's.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : generator_(seed) {}

  // From 0 up to, but not including, `count`.
  int Below(std::size_t count) { return static_cast<int>(generator_() % count); }
  bool OneIn(int times) { return Below(times) == 0; }
  double Between(double min, double max) {
    return std::uniform_real_distribution(min, max)(generator_);
  }

  template <class List>
  const auto& Pick(const List& list) {
    return *std::next(std::begin(list), Below(std::size(list)));
  }
  template <class T>
  T Pick(std::initializer_list<T> list) {
    return list.begin()[Below(list.size())];
  }

 private:
  std::mt19937_64 generator_;
};

}  // namespace varnock::fuzz
