#pragma once

#include <functional>
#include <vector>

namespace varnock::rules {

// Draws uniformly from 0 up to, but not including, `count`.
using Chance = std::function<int(int count)>;

// Throws for an empty list.
template <typename T>
T AnyOf(const std::vector<T>& items, const Chance& chance) {
  return items.at(items.empty() ? 0 : chance(static_cast<int>(items.size())));
}

}  // namespace varnock::rules
