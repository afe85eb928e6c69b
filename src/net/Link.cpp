/*
 * Queues lines between the thread that brings them in and the one that takes them out, and keeps
 * the link's state. Each method holds the one mutex throughout, also while it notifies, so a
 * notification that called the link would deadlock. The state only moves forward, and an ended
 * link never reopens.
 */
#include "net/Link.h"

#include <utility>

namespace varnock::net {
namespace {

bool HasEnded(Link::State state) {
  return state == Link::State::Failed || state == Link::State::Closed;
}

}  // namespace

std::optional<std::string> Link::Receive() {
  const std::lock_guard lock(mutex_);
  if (lines_.empty()) return std::nullopt;
  std::string line = std::move(lines_.front());
  lines_.pop_front();
  // Gives back what `Deliver` added, line break included: "hello" counts 6, and even an empty line
  // counts 1.
  unreadBytes_ -= line.size() + 1;
  return line;
}

Link::State Link::GetState() const {
  const std::lock_guard lock(mutex_);
  return state_;
}

bool Link::IsSpent() const {
  const std::lock_guard lock(mutex_);
  return HasEnded(state_) && lines_.empty();
}

bool Link::IsMidLine() const {
  const std::lock_guard lock(mutex_);
  return isMidLine_;
}

void Link::OnActivity(std::function<void()> notify) {
  const std::lock_guard lock(mutex_);
  notify_ = std::move(notify);
}

void Link::Deliver(std::string line) {
  const std::lock_guard lock(mutex_);
  if (state_ != State::Open) return;
  unreadBytes_ += line.size() + 1;
  lines_.push_back(std::move(line));
  if (notify_) notify_();
}

void Link::MarkOpen() {
  const std::lock_guard lock(mutex_);
  if (state_ != State::Connecting) return;
  state_ = State::Open;
  if (notify_) notify_();
}

void Link::MarkEnded() {
  const std::lock_guard lock(mutex_);
  if (HasEnded(state_)) return;
  // The first ending decides the state; later calls return above without notifying again.
  state_ = state_ == State::Connecting ? State::Failed : State::Closed;
  if (notify_) notify_();
}

void Link::MarkMidLine(bool isMidLine) {
  const std::lock_guard lock(mutex_);
  // The flag is stored either way, but only a change from false to true notifies.
  if (std::exchange(isMidLine_, isMidLine) == isMidLine || !isMidLine) return;
  if (notify_) notify_();
}

std::size_t Link::UnreadBytes() const {
  const std::lock_guard lock(mutex_);
  return unreadBytes_;
}

}  // namespace varnock::net
