/*
 * Hands callbacks from any thread to the one that calls Pump, through a single queue behind a
 * mutex. The lock is released before a callback runs, so a callback may itself call Post.
 */
#include "platform/MainThread.h"

#include <deque>
#include <mutex>

namespace varnock::platform {
namespace {

using Callback = std::function<void()>;

struct Queue {
  std::mutex mutex;
  std::deque<Callback> callbacks;
};

// Never destroyed, since a worker may still post while the program's statics end.
Queue& Posted() {
  static auto* queue = new Queue;
  return *queue;
}

size_t CountPosted() {
  const std::lock_guard lock(Posted().mutex);
  return Posted().callbacks.size();
}

Callback TakeOldest() {
  const std::lock_guard lock(Posted().mutex);
  if (Posted().callbacks.empty()) return {};
  Callback oldest = std::move(Posted().callbacks.front());
  Posted().callbacks.pop_front();
  return oldest;
}

}  // namespace

void Post(Callback callback) {
  const std::lock_guard lock(Posted().mutex);
  Posted().callbacks.push_back(std::move(callback));
}

void Pump() {
  // Counted once: a callback that posts another leaves it for the next Pump instead of prolonging
  // this one.
  for (size_t left = CountPosted(); left > 0; --left) {
    // Empty if an earlier callback called DropPosted.
    if (const Callback callback = TakeOldest()) callback();
  }
}

void DropPosted() {
  for (size_t left = CountPosted(); left > 0; --left) TakeOldest();
}

}  // namespace varnock::platform
