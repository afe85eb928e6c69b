#pragma once

#include <algorithm>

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
    left_ = std::min(rate_.burst, left_ + (now - since_) / rate_.every);
    since_ = now;
    if (left_ < 1) return false;
    left_ -= 1;
    return true;
  }

 private:
  Rate rate_;
  double left_;
  Seconds since_;
};

}  // namespace varnock::server
