#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace varnock::server {

using Seconds = double;

// Calls that wait for a moment of table time.
class Timers {
 public:
  // When a call is due, and a serial number. The default names no call.
  using Id = std::pair<Seconds, std::uint64_t>;

  Seconds Now() const { return now_; }
  void SetNow(Seconds now) { now_ = now; }

  Id After(Seconds delay, std::function<void()> call) {
    const Id id{now_ + delay, ++serial_};
    calls_.emplace(id, std::move(call));
    return id;
  }

  void Cancel(const Id& id) { calls_.erase(id); }
  bool IsPending(const Id& id) const { return calls_.contains(id); }

  std::optional<Seconds> NextDue() const {
    if (calls_.empty()) return std::nullopt;
    return calls_.begin()->first.first;
  }

  void RunDue() {
    while (!calls_.empty() && calls_.begin()->first.first <= now_) {
      calls_.extract(calls_.begin()).mapped()();
    }
  }

 private:
  Seconds now_ = 0;
  std::uint64_t serial_ = 0;
  std::map<Id, std::function<void()>> calls_;
};

}  // namespace varnock::server
