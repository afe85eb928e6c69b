/*
 * Runs background actions through std::async and queues main-thread actions, which Update takes
 * one at a time. Both lists are guarded by mutex_, which is released before a main-thread action
 * runs or a worker is waited for, so either may queue more work without deadlock.
 */
#include "foundation/jobs/Dispatcher.h"

#include <atomic>

#include "engine/Errors.h"
#include "engine/Time.h"

namespace varnock {
namespace {

constexpr char kObjectName[] = "Dispatcher";

// Not a Ref, which only the main thread may read.
std::atomic<Dispatcher*> instance = nullptr;

Routine RunAfter(Seconds delay, Dispatcher::Action action) {
  co_await Wait(delay);
  action();
}

}  // namespace

void Dispatcher::Initialize() {
  if (instance) return;
  Ref<GameObject> object = GameObject::Find(kObjectName);
  if (!object) object = GameObject::Create(kObjectName);
  instance = object->GetOrAdd<Dispatcher>().Get();
  KeepAcrossScenes(object);
}

Dispatcher& Dispatcher::Instance() {
  if (Dispatcher* dispatcher = instance) return *dispatcher;
  constexpr char kMessage[] =
      "You need to call Initialize on the Main thread before using the Dispatcher";
  Errors::Report(kObjectName, kMessage);
  throw std::logic_error(kMessage);
}

Dispatcher::~Dispatcher() {
  // Dropping a worker waits for it, and meanwhile it may start another.
  while (!TakeWorkers().empty()) continue;
  // Comes after the wait, so that a worker calling Instance() meanwhile still finds this object.
  if (instance == this) instance = nullptr;
}

void Dispatcher::ToMainThread(Action action) {
  const std::lock_guard lock(mutex_);
  queue_.push_back(std::move(action));
}

void Dispatcher::ToMainThreadAfterDelay(int seconds, Action action) {
  // The delay begins only when the queue reaches the routine, so ten actions ahead of it add about
  // ten frames.
  LaunchCoroutine(RunAfter(seconds, std::move(action)));
}

void Dispatcher::LaunchCoroutine(Routine routine) {
  // std::function needs a copyable callable; the shared_ptr lets the lambda be copied without
  // copying the routine.
  ToMainThread([this, held = std::make_shared<Routine>(std::move(routine))] {
    StartRoutine(std::move(*held));
  });
}

void Dispatcher::ToBackgroundThread(Action action) {
  const std::lock_guard lock(mutex_);
  // A zero wait only polls. Dropping an unfinished future would block here with mutex_ held, while
  // its worker might need that mutex in ToMainThread.
  workers_.remove_if([](const std::future<void>& worker) {
    return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  workers_.push_back(std::async(std::launch::async, [this, action = std::move(action)] {
    try {
      action();
    } catch (const std::exception&) {
      ToMainThread([failure = std::current_exception()] { std::rethrow_exception(failure); });
    }
  }));
}

void Dispatcher::Update() {
  if (const Action action = TakeOldest()) {
    Time::KeepAwake();
    action();
  }
}

Dispatcher::Action Dispatcher::TakeOldest() {
  const std::lock_guard lock(mutex_);
  if (queue_.empty()) return {};
  Action oldest = std::move(queue_.front());
  queue_.pop_front();
  return oldest;
}

std::list<std::future<void>> Dispatcher::TakeWorkers() {
  const std::lock_guard lock(mutex_);
  return std::exchange(workers_, {});
}

}  // namespace varnock
