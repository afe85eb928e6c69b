#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace varnock {

// Negative when the first element goes before the second, positive when after, else 0.
template <class T>
using Comparison = std::function<int(const T&, const T&)>;

template <class List>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<const List&>()))>;

// A test or selector is anything std::invoke takes, so `&Card::value` will do.
namespace Util {

template <class List, class Test>
std::vector<ElementOf<List>> FilterList(const List& list, Test test) {
  std::vector<ElementOf<List>> passed;
  std::copy_if(std::begin(list), std::end(list), std::back_inserter(passed), std::ref(test));
  return passed;
}

template <class List, class Test>
int Count(const List& list, Test test) {
  return static_cast<int>(std::count_if(std::begin(list), std::end(list), std::ref(test)));
}

template <class List, class Selector>
auto Select(const List& list, Selector selector) {
  std::vector<std::remove_cvref_t<std::invoke_result_t<Selector&, const ElementOf<List>&>>> results;
  std::transform(std::begin(list), std::end(list), std::back_inserter(results), std::ref(selector));
  return results;
}

template <class List, class Selector>
auto SelectMany(const List& source, Selector selector) {
  using Selected = std::invoke_result_t<Selector&, const ElementOf<List>&>;
  std::vector<ElementOf<std::remove_cvref_t<Selected>>> results;
  for (const auto& element : source) {
    const auto& selected = std::invoke(selector, element);
    results.insert(results.end(), std::begin(selected), std::end(selected));
  }
  return results;
}

template <class List, class Test>
std::optional<ElementOf<List>> FirstOrDefault(const List& list, Test test) {
  const auto found = std::find_if(std::begin(list), std::end(list), std::ref(test));
  if (found == std::end(list)) return std::nullopt;
  return *found;
}

template <class List>
std::optional<ElementOf<List>> FirstOrDefault(const List& list) {
  return FirstOrDefault(list, [](const auto&) { return true; });
}

template <class List, class Test>
bool Any(const List& items, Test test) {
  return std::any_of(std::begin(items), std::end(items), std::ref(test));
}

template <class List, class Test>
bool All(const List& list, Test test) {
  return std::all_of(std::begin(list), std::end(list), std::ref(test));
}

template <class List, class T>
bool Contains(const List& list, const T& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Each distinct element once, at its first position.
template <class List>
std::vector<ElementOf<List>> UniqueList(const List& list) {
  std::vector<ElementOf<List>> unique;
  for (const auto& element : list) {
    if (!Contains(unique, element)) unique.push_back(element);
  }
  return unique;
}

// -1 when no element passes.
template <class List, class Test>
int IndexOf(const List& items, Test test) {
  const auto found = std::find_if(std::begin(items), std::end(items), std::ref(test));
  return found == std::end(items) ? -1 : static_cast<int>(std::distance(std::begin(items), found));
}

template <class T>
void AddElementToArray(std::vector<T>& array, std::type_identity_t<T> newItem) {
  array.push_back(std::move(newItem));
}

template <class List, class Action>
void ForEach(List&& list, Action action) {
  std::for_each(std::begin(list), std::end(list), std::ref(action));
}

// A shuffled copy.
template <class List>
[[nodiscard]] std::vector<ElementOf<List>> Shuffle(const List& list) {
  std::vector<ElementOf<List>> shuffled(std::begin(list), std::end(list));
  std::shuffle(shuffled.begin(), shuffled.end(), Random::Generator());
  return shuffled;
}

template <class Selector>
auto GetComparisonAscending(Selector fieldSelector) {
  return [fieldSelector](const auto& first, const auto& second) -> int {
    const auto& a = std::invoke(fieldSelector, first);
    const auto& b = std::invoke(fieldSelector, second);
    return (b < a) - (a < b);
  };
}

template <class Selector>
auto GetComparisonDescending(Selector fieldSelector) {
  return [ascending = GetComparisonAscending(fieldSelector)](
             const auto& first, const auto& second) { return ascending(second, first); };
}

// Sorts by a Comparison. Equal elements keep their order.
template <class List, class Compare>
void Sort(List& list, const Compare& compare) {
  std::stable_sort(std::begin(list), std::end(list),
                   [&](const auto& a, const auto& b) { return compare(a, b) < 0; });
}

// The first of the elements with the greatest key. `comparer` is a Comparison of keys.
template <class List, class Selector, class Compare>
ElementOf<List> MaxBy(const List& source, Selector selector, Compare comparer) {
  const auto best =
      std::max_element(std::begin(source), std::end(source), [&](const auto& a, const auto& b) {
        return comparer(std::invoke(selector, b), std::invoke(selector, a)) > 0;
      });
  if (best == std::end(source)) throw std::invalid_argument("Sequence contains no elements");
  return *best;
}

template <class List, class Selector>
ElementOf<List> MaxBy(const List& source, Selector selector) {
  return MaxBy(source, selector, GetComparisonAscending(std::identity()));
}

}  // namespace Util

namespace Orlo::Util {

using varnock::Util::AddElementToArray, varnock::Util::All, varnock::Util::Any,
    varnock::Util::Contains, varnock::Util::Count, varnock::Util::FilterList,
    varnock::Util::FirstOrDefault, varnock::Util::ForEach, varnock::Util::GetComparisonAscending,
    varnock::Util::GetComparisonDescending, varnock::Util::IndexOf, varnock::Util::MaxBy,
    varnock::Util::Select, varnock::Util::SelectMany, varnock::Util::Shuffle, varnock::Util::Sort,
    varnock::Util::UniqueList;

}  // namespace Orlo::Util
}  // namespace varnock
