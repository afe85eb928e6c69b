/*
 * Keeps one number per product in that product's LocalStorage, with the overloads of Read and
 * Write picking the store call by the type of the number. Get and Set each make one store call,
 * and Add is a Get followed by a Set, with no lock between them.
 */
#include "analytics/counters/StoredCounter.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/Errors.h"
#include "foundation/storage/LocalStorage.h"

namespace varnock::Kestrune::Analytics {
namespace {

template <class Number>
constexpr Number kLargest = std::numeric_limits<Number>::max();
// The end of the year 9999: sums of such seconds cannot overflow, and each has a date.
template <>
constexpr std::int64_t kLargest<std::int64_t> = 253'402'300'799;

void Read(const LocalStorage& store, std::string_view key, int& value) {
  value = store.GetInt(key);
}

void Read(const LocalStorage& store, std::string_view key, float& value) {
  value = store.GetFloat(key);
}

void Read(const LocalStorage& store, std::string_view key, std::int64_t& value) {
  const std::int64_t seconds = store.GetLong(key);
  // Throws before `value` is assigned, so the caller's 0 stands.
  if (seconds > kLargest<std::int64_t> || seconds < -kLargest<std::int64_t>) {
    throw std::out_of_range("too many seconds");
  }
  value = seconds;
}

void Write(LocalStorage& store, std::string_view key, int value) { store.SetInt(key, value); }
void Write(LocalStorage& store, std::string_view key, float value) { store.SetFloat(key, value); }
void Write(LocalStorage& store, std::string_view key, std::int64_t value) {
  store.SetLong(key, value);
}

}  // namespace

template <class Number>
Number StoredCounter<Number>::Get(std::string_view productName) const {
  const LocalStorage& store = LocalStorage::GetLocalStorage(productName);
  Number value = 0;
  // A throw inside Read leaves `value` at 0, which is then the result.
  Errors::Catch(fmt::format("counter {} of {}", key, productName),
                [&] { Read(store, key, value); });
  return value;
}

template <class Number>
void StoredCounter<Number>::Set(std::string_view productName, Number value) const {
  Write(LocalStorage::GetLocalStorage(productName), key, value);
}

template <class Number>
void StoredCounter<Number>::Add(std::string_view productName, Number amount) const {
  // Adding in double avoids integer overflow: 2147483647 + 1 gives 2147483648.0, which is clamped
  // back to 2147483647. Doubles hold each int and each second within kLargest exactly.
  constexpr auto kLimit = static_cast<double>(kLargest<Number>);
  const double sum = static_cast<double>(Get(productName)) + static_cast<double>(amount);
  Set(productName, static_cast<Number>(std::clamp(sum, -kLimit, kLimit)));
}

// The members are defined here and not in the header, so another Number type needs a line here and
// its own Read and Write.
template struct StoredCounter<int>;
template struct StoredCounter<float>;
template struct StoredCounter<std::int64_t>;

}  // namespace varnock::Kestrune::Analytics
