#pragma once

#include <algorithm>
#include <unordered_map>

#include "server/Timers.h"

namespace varnock::server {

// How fast a person does something: a few at once, then one every so often.
struct Rate {
  double burst = 1;
  Seconds every = 1;
};

// What is left of a rate: it fills up again over time, and is spent one at a time.
class Allowance {
 public:
  Allowance(Rate rate, Seconds now) : rate_(rate), left_(rate.burst), since_(now) {}

  // Whether one more may be done at `now`, which never goes back.
  bool Spend(Seconds now) {
    left_ = LeftAt(now);
    since_ = now;
    if (left_ < 1) return false;
    left_ -= 1;
    return true;
  }

  // Whether it has filled up again by `now`, and so is as good as a new one.
  bool IsFull(Seconds now) const { return LeftAt(now) >= rate_.burst; }

 private:
  double LeftAt(Seconds now) const {
    return std::min(rate_.burst, left_ + (now - since_) / rate_.every);
  }

  Rate rate_;
  double left_;
  Seconds since_;
};

// An allowance of the same rate for each of many, such as accounts or addresses. Only those that
// are not full are kept, so what it holds depends on who has been busy of late, not on how many
// ever were.
template <typename Key>
class Allowances {
 public:
  explicit Allowances(Rate rate) : rate_(rate) {}

  // Whether `key` may do one more at `now`, which never goes back.
  bool Spend(const Key& key, Seconds now) {
    if (now >= nextSweep_) Forget(now);
    return allowances_.try_emplace(key, rate_, now).first->second.Spend(now);
  }

  std::size_t Size() const { return allowances_.size(); }

 private:
  // Sweeps come once in the time an empty allowance takes to fill, so each walks only those spent
  // within the last two such times.
  void Forget(Seconds now) {
    std::erase_if(allowances_, [now](const auto& entry) { return entry.second.IsFull(now); });
    nextSweep_ = now + rate_.burst * rate_.every;
  }

  Rate rate_;
  std::unordered_map<Key, Allowance> allowances_;
  Seconds nextSweep_ = 0;
};

}  // namespace varnock::server
