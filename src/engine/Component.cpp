/*
 * Derives whether a component is live from its object's visibility and its own enabled flag, and
 * runs the hooks that a change calls for. Enabled, GameObject::Attach and GameObject::RefreshShown
 * all lead to CatchUpWithObject, which compares the new state with the last one. Routines and
 * delayed calls go to the Scheduler, with this component as their owner.
 */
#include "engine/Errors.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/World.h"

namespace varnock {

void Component::Enabled(bool enabled) {
  enabled_ = enabled;
  // Before Attach there is no object to ask; Attach catches up later.
  if (object_) CatchUpWithObject();
}

// A hook may show or hide the object again, so each step asks for the state anew.
void Component::CatchUpWithObject() {
  if (IsShown() && !awake_) {
    // Set before the hook, so that an Awake that changes the visibility and comes back here does
    // not run again.
    awake_ = true;
    RunHook(&Component::Awake);
  }
  const bool live = IsShown() && enabled_;
  if (live == live_) return;
  live_ = live;
  if (live && !started_) World::Get().QueueStart(this);
  RunHook(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunHook(void (Component::*hook)()) {
  Errors::Catch(object_->name, [&] { (this->*hook)(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return Scheduler::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { Scheduler::StopRoutines(*this); }

void Component::Invoke(std::string name, Seconds delay, std::function<void()> call) {
  Scheduler::Call(*this, gameObject(), std::move(name), delay, std::nullopt, std::move(call));
}

void Component::InvokeRepeating(std::string name, Seconds delay, Seconds every,
                                std::function<void()> call) {
  Scheduler::Call(*this, gameObject(), std::move(name), delay, every, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { Scheduler::CancelCalls(*this, name); }

void Component::CancelInvoke() { Scheduler::CancelCalls(*this, std::nullopt); }

bool Component::IsInvoking(std::string_view name) const { return Scheduler::HasCall(*this, name); }

}  // namespace varnock
