#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace varnock::rules {

// Draws uniformly from 0 up to, but not including, `count`.
using Chance = std::function<int(int count)>;

// Throws for an empty list.
template <typename T>
T AnyOf(const std::vector<T>& items, const Chance& chance) {
  return items.at(items.empty() ? 0 : chance(static_cast<int>(items.size())));
}

template <typename T>
void Shuffle(std::vector<T>& items, const Chance& chance) {
  for (int left = static_cast<int>(items.size()); left > 1; --left) {
    std::swap(items[left - 1], items.at(chance(left)));
  }
}

}  // namespace varnock::rules
