#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace varnock {

// Callbacks that are raised together, in the order added. Any thread may add and remove them.
template <class... Args>
class CallbackList {
 public:
  // Functions cannot be compared, so a callback is known by its address.
  using Callback = std::shared_ptr<const std::function<void(Args...)>>;

  static Callback Make(std::function<void(Args...)> function) {
    return std::make_shared<typename Callback::element_type>(std::move(function));
  }

  // Skips a null callback, and one that is listed already.
  void Add(const Callback& callback) {
    const std::lock_guard lock(mutex_);
    if (callback && std::count(callbacks_.begin(), callbacks_.end(), callback) == 0) {
      callbacks_.push_back(callback);
    }
  }

  void Remove(const Callback& callback) {
    const std::lock_guard lock(mutex_);
    std::erase(callbacks_, callback);
  }

  void Clear() {
    const std::lock_guard lock(mutex_);
    callbacks_.clear();
  }

  // A callback may change the list; that counts from the next time on.
  void Raise(Args... args) const {
    for (const Callback& callback : Snapshot()) (*callback)(args...);
  }

 private:
  std::vector<Callback> Snapshot() const {
    const std::lock_guard lock(mutex_);
    return callbacks_;
  }

  mutable std::mutex mutex_;
  std::vector<Callback> callbacks_;
};

}  // namespace varnock
