/*
 * Runs a batch of numbered tasks on the calling thread and its helpers. ForEach posts the batch
 * and wakes the helpers; then both sides claim indices through DoOne until none is left. The
 * batch's state is guarded by `mutex_`, which is released while a task runs.
 */
#include "engine/sdl/Workers.h"

#include <algorithm>

namespace varnock::sdl {

unsigned Workers::HelpersAtMost(unsigned most) {
  const unsigned cores = std::thread::hardware_concurrency();
  return std::min(most, cores > 1 ? cores - 1 : 0);
}

Workers::Workers(unsigned most) : most_(HelpersAtMost(most)) {}

Workers::~Workers() {
  {
    const std::lock_guard lock(mutex_);
    closed_ = true;
  }
  started_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

void Workers::ForEach(std::size_t count, const std::function<void(std::size_t)>& task) {
  if (count == 0) return;
  // Here an error leaves at once and skips the remaining tasks, while a shared batch runs them all
  // before it rethrows.
  if (count == 1 || most_ == 0) {
    for (std::size_t index = 0; index < count; ++index) task(index);
    return;
  }
  std::unique_lock lock(mutex_);
  task_ = &task;
  count_ = count;
  next_ = done_ = 0;
  error_ = nullptr;
  while (helpers_.size() < std::min<std::size_t>(most_, count - 1)) {
    helpers_.emplace_back([this] { Help(); });
  }
  lock.unlock();
  started_.notify_all();
  lock.lock();
  while (DoOne(lock)) {
  }
  // Every index may be claimed while helpers are still running, and they use the caller's `task`,
  // so this waits for finished ones.
  finished_.wait(lock, [this] { return done_ == count_; });
  task_ = nullptr;
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

void Workers::Help() {
  std::unique_lock lock(mutex_);
  while (true) {
    started_.wait(lock, [this] { return closed_ || (task_ && next_ < count_); });
    if (closed_) return;
    DoOne(lock);
  }
}

bool Workers::DoOne(std::unique_lock<std::mutex>& lock) {
  if (!task_ || next_ >= count_) return false;
  const std::size_t index = next_++;
  const auto& task = *task_;
  lock.unlock();
  std::exception_ptr error;
  try {
    task(index);
  } catch (...) {
    error = std::current_exception();
  }
  lock.lock();
  if (error && !error_) error_ = error;
  if (++done_ == count_) finished_.notify_all();
  return true;
}

}  // namespace varnock::sdl
