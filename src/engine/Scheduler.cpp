/*
 * Keeps routines and delayed calls in one list of tasks. Start runs a routine's first stretch at
 * once, Call only queues; after that RunDue runs the tasks whose wait is over, in order of due
 * time, and then sweeps out the ended ones. Stopping or cancelling merely marks a task as over, so
 * RunDue's pointers stay good while tasks run. Meanwhile intendedTime holds the moment the running
 * task was due, and new waits count from it.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Errors.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace varnock {
namespace {

// After a longer stall the sequences go on from where they were, instead of racing to catch up.
constexpr Seconds kMostLateness = 0.25;

struct Task {
  std::uint64_t id = 0;
  Handle owner;
  bool over = false;

  Seconds due = 0;
  bool timed = false;
  std::uint64_t waitingSince = 0;  // frame

  // A routine's host, or the object whose hold holds a call.
  Ref<GameObject> object;
  // When a hold on the object was first seen.
  std::optional<Seconds> heldSince;

  Routine routine;
  unsigned hidings = 0;

  std::string name;
  std::function<void()> call;
  std::optional<Seconds> repeat;

  // A routine ends once its object has been hidden since the start, even if it is shown again; a
  // call outlives hiding.
  bool Alive() const {
    return !over && owner.Alive() && (call || object->TimesHidden() == hidings);
  }
};

// Sorted by id, as ids only grow and tasks join at the end; FindTask's binary search needs that.
// Each task has its own allocation, so a Task& survives the list growing while that task runs.
std::vector<std::unique_ptr<Task>> tasks;
std::uint64_t lastId = 0;
std::optional<Seconds> intendedTime;

Task& NewTask(const Tracked& owner) {
  Task& task = *tasks.emplace_back(std::make_unique<Task>());
  task.id = ++lastId;
  task.owner = owner.handle();
  return task;
}

Task* FindTask(std::uint64_t id) {
  const auto found = std::ranges::lower_bound(tasks, id, {}, &Task::id);
  return found != tasks.end() && (*found)->id == id ? found->get() : nullptr;
}

// A wait of 0.5 begun by a task due at 1.00 but run at 1.01 ends at 1.50, not 1.51. A length of 0
// or less waits for the next frame.
void Delay(Task& task, Seconds length) {
  task.timed = length > 0;
  task.due = Scheduler::IntendedTime() + (task.timed ? length : 0);
  task.waitingSince = Time::Frame();
}

bool IsHeld(const Task& task) { return task.object && task.object->IsHeld(); }

// A held wait stands still: once let go, it ends as much later as the hold lasted.
bool StandsStill(Task& task, Seconds now) {
  if (IsHeld(task)) {
    if (!task.heldSince) task.heldSince = now;
    return true;
  }
  // Due at 5, seen held at 3 and free at 4.5, the wait now ends at 6.5.
  if (task.heldSince) task.due += now - *std::exchange(task.heldSince, std::nullopt);
  return false;
}

void RunRoutine(Task& task) {
  std::optional<Seconds> wait;
  Errors::Catch(task.object->name, [&] { wait = task.routine.Resume(); });
  if (wait) {
    Delay(task, *wait);
  } else {
    task.over = true;
  }
}

void RunCall(Task& task) {
  // A call that repeats faster than the frames come runs several times in one.
  do {
    // This comes before the call, so that a call cancelling itself is not overruled and HasCall no
    // longer reports a one-time call from inside it.
    if (task.repeat) {
      Delay(task, *task.repeat);
    } else {
      task.over = true;
    }
    Errors::Catch(task.name, task.call);
    // The next round counts from its own due time: repeating every 0.01, a call due at 1.00 and
    // reached at 1.035 runs four times and is next due at 1.04.
    intendedTime = task.due;
  } while (task.Alive() && task.timed && task.due <= Time::Now() && !IsHeld(task));
}

bool IsCallOf(const Task& task, const Tracked& owner, std::optional<std::string_view> name) {
  return task.call && task.owner == owner.handle() && (!name || task.name == *name);
}

}  // namespace

bool RoutineHandle::Running() const {
  const Task* task = FindTask(id_);
  return task && task->Alive();
}

void RoutineHandle::Stop() const {
  if (Task* task = FindTask(id_)) task->over = true;
}

namespace Scheduler {

RoutineHandle Start(const Component& host, Routine routine) {
  if (!host.IsShown()) return {};
  Task& task = NewTask(host);
  task.routine = std::move(routine);
  task.object = host.gameObject();
  task.hidings = task.object->TimesHidden();
  RunRoutine(task);
  return RoutineHandle(task.id);
}

void StopRoutines(const Component& host) {
  for (const auto& task : tasks) {
    if (!task->call && task->owner == host.handle()) task->over = true;
  }
}

void Call(const Tracked& owner, Ref<GameObject> object, std::string name, Seconds delay,
          std::optional<Seconds> repeat, std::function<void()> call) {
  // A task without a call is taken for a routine, so an empty one must not get in.
  if (!call) return;
  Task& task = NewTask(owner);
  task.object = object;
  task.name = std::move(name);
  task.call = std::move(call);
  task.repeat = repeat;
  Delay(task, delay);
}

void CancelCalls(const Tracked& owner, std::optional<std::string_view> name) {
  for (const auto& task : tasks) {
    if (IsCallOf(*task, owner, name)) task->over = true;
  }
}

bool HasCall(const Tracked& owner, std::string_view name) {
  return std::ranges::any_of(
      tasks, [&](const auto& task) { return !task->over && IsCallOf(*task, owner, name); });
}

Seconds IntendedTime() { return intendedTime.value_or(Time::Now()); }

void RunDue() {
  const Seconds now = Time::Now();
  std::vector<Task*> due;
  for (const auto& task : tasks) {
    if (StandsStill(*task, now)) continue;
    // A wait begun in this frame never ends in it, so a routine that waits 0 each time cannot run
    // twice in a frame.
    if (task->waitingSince < Time::Frame() && task->due <= now + kRounding) {
      due.push_back(task.get());
    }
  }
  std::ranges::stable_sort(due, {}, &Task::due);

  for (Task* task : due) {
    if (!task->Alive()) continue;
    if (task->timed) Time::KeepAwake();
    // A task due at 1 but reached at 5 runs as if it were 4.75.
    intendedTime = task->timed ? std::max(task->due, now - kMostLateness) : now;
    if (task->call) {
      RunCall(*task);
    } else {
      RunRoutine(*task);
    }
  }
  intendedTime.reset();

  // Ending a routine runs its locals' destructors, which may start others: do it off the list.
  std::vector<std::unique_ptr<Task>> ended;
  for (auto& task : tasks) {
    if (!task->Alive()) ended.push_back(std::move(task));
  }
  std::erase(tasks, nullptr);
}

std::optional<Seconds> NextDue() {
  std::optional<Seconds> next;
  for (const auto& task : tasks) {
    if (task->timed && task->Alive() && !IsHeld(*task) && (!next || task->due < *next)) {
      next = task->due;
    }
  }
  return next;
}

// The list is emptied before its tasks are destroyed, so a destructor that starts a routine does
// not touch a list being torn down.
void Clear() { std::exchange(tasks, {}); }

}  // namespace Scheduler
}  // namespace varnock
