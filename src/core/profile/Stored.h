#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace varnock {

class LocalStorage;

LocalStorage& GameStore();

// A property kept under one key of the game's store: `Chips()` reads it and `Chips(5)` writes it.
// Nothing is cached. `T` is int, float, bool or std::string.
template <class T>
class Stored {
 public:
  using Argument = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

  // While the key is absent, a read gives the type's empty value, unless there is a `firstValue`:
  // that is then asked once, and stored.
  constexpr explicit Stored(const char* key, Argument (*firstValue)() = nullptr)
      : key_(key), firstValue_(firstValue) {}

  T operator()() const;
  void operator()(Argument value) const;

 private:
  const char* key_;
  Argument (*firstValue_)();
};

}  // namespace varnock
