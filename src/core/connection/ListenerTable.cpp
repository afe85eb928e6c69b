/*
 * Keeps the listeners in a vector of named spaces, each with a map from event name to callback.
 * RemoveAll empties a space but keeps its slot, whose index Open later reuses. Changes to the
 * table raise a counter, by which DispatchEvent notices that a listener has altered the table
 * during the call.
 */
#include "core/connection/ListenerTable.h"

#include <algorithm>

namespace varnock {

void ListenerTable::Add(std::string_view space, std::string_view eventName, Listener listener) {
  // An empty name marks a free slot, so no space may use it.
  if (space.empty()) return;
  // A second listener for the same space and event replaces the first.
  Open(space).listeners.insert_or_assign(std::string(eventName), std::move(listener));
  ++changes_;
}

void ListenerTable::Remove(std::string_view space, std::string_view eventName) {
  // erase returns 0 or 1, so the counter moves only when something was removed. The space keeps
  // its slot even when its last listener goes.
  if (Space* found = Find(space)) changes_ += found->listeners.erase(std::string(eventName));
}

void ListenerTable::RemoveAll(std::string_view space) {
  Space* found = Find(space);
  if (!found) return;
  *found = {};
  // An index stays valid when the vector grows and moves its elements; a pointer would not.
  freePlaces_.push_back(static_cast<std::size_t>(found - spaces_.data()));
  ++changes_;
}

void ListenerTable::DispatchEvent(std::string_view eventName, const net::Event& event) const {
  const std::uint64_t changesBefore = changes_;
  // With three spaces, if the second one's listener removes itself, the counter goes from 5 to 6,
  // say, and the third is not called for this event.
  for (std::size_t place = 0; place < spaces_.size() && changes_ == changesBefore; ++place) {
    const auto found = spaces_[place].listeners.find(eventName);
    if (found == spaces_[place].listeners.end()) continue;
    // A copy, since a listener may remove itself.
    const Listener listener = found->second;
    if (listener) listener(event);
  }
}

ListenerTable::Space* ListenerTable::Find(std::string_view space) {
  const auto found = std::find_if(spaces_.begin(), spaces_.end(),
                                  [space](const Space& each) { return each.name == space; });
  return space.empty() || found == spaces_.end() ? nullptr : &*found;
}

ListenerTable::Space& ListenerTable::Open(std::string_view space) {
  if (Space* found = Find(space)) return *found;
  if (freePlaces_.empty()) return spaces_.emplace_back(Space{std::string(space), {}});

  // The slot freed last is reused first: after 0 and then 2 were freed, the next new space gets 2.
  Space& place = spaces_[freePlaces_.back()];
  freePlaces_.pop_back();
  place.name = space;
  return place;
}

}  // namespace varnock
