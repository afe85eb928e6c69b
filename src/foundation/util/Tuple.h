/*
 * Defines small value groups of two to four members as a chain of structs, each inheriting the
 * smaller one and adding a member. Text and hash are built the same way: each level takes its
 * base's result and adds its own member. None of the methods is virtual, so a call through a
 * reference to a smaller base covers only that base's members.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "foundation/util/Text.h"

namespace varnock {

// Two, three or four values that print as "1|a|2.5". Each size extends the one before it.
template <class... Members>
struct Tuple;

template <class T1, class T2>
struct Tuple<T1, T2> {
  static constexpr char SEPARATOR = '|';

  Tuple(T1 f, T2 s) : First(std::move(f)), Second(std::move(s)) {}
  static Tuple Create(T1 first, T2 second) { return {std::move(first), std::move(second)}; }

  // TextOf uses a member's own ToString, so a tuple inside a tuple prints its members inline.
  std::string ToString() const { return TextOf(First) + SEPARATOR + TextOf(Second); }
  // XOR ignores order: swapping two members of the same type leaves the hash unchanged.
  std::size_t GetHashCode() const { return std::hash<T1>()(First) ^ std::hash<T2>()(Second); }

  T1 First;
  T2 Second;
};

template <class T1, class T2, class T3>
struct Tuple<T1, T2, T3> : Tuple<T1, T2> {
  using Base = Tuple<T1, T2>;

  Tuple(T1 f, T2 s, T3 t) : Base(std::move(f), std::move(s)), Third(std::move(t)) {}
  static Tuple Creat(T1 one, T2 two, T3 three) {
    return {std::move(one), std::move(two), std::move(three)};
  }

  // Hides the base version, so the call must name Base; without it the method would call itself
  // forever.
  std::string ToString() const { return Base::ToString() + Base::SEPARATOR + TextOf(Third); }
  std::size_t GetHashCode() const { return Base::GetHashCode() ^ std::hash<T3>()(Third); }

  T3 Third;
};

template <class T1, class T2, class T3, class T4>
struct Tuple<T1, T2, T3, T4> : Tuple<T1, T2, T3> {
  using Base = Tuple<T1, T2, T3>;

  Tuple(T1 f, T2 s, T3 t, T4 fr)
      : Base(std::move(f), std::move(s), std::move(t)), Fourth(std::move(fr)) {}
  static Tuple Creat(T1 one, T2 two, T3 three, T4 four) {
    return {std::move(one), std::move(two), std::move(three), std::move(four)};
  }

  std::string ToString() const { return Base::ToString() + Base::SEPARATOR + TextOf(Fourth); }
  std::size_t GetHashCode() const { return Base::GetHashCode() ^ std::hash<T4>()(Fourth); }

  T4 Fourth;
};

}  // namespace varnock
