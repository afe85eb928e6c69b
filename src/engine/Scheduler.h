#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Routine.h"

// Runs routines and delayed calls. Screens reach it through Component.
namespace varnock::Scheduler {

RoutineHandle Start(const Component& host, Routine routine);
void StopRoutines(const Component& host);

// The calls stand still while `object` is held.
void Call(const Tracked& owner, Ref<GameObject> object, std::string name, Seconds delay,
          std::optional<Seconds> repeat, std::function<void()> call);
// Without a name, all the owner's calls.
void CancelCalls(const Tracked& owner, std::optional<std::string_view> name);
bool HasCall(const Tracked& owner, std::string_view name);

// The moment the running code was meant to run: up to a frame before Time::Now(). Counting waits
// and tweens from it is what keeps them from drifting.
Seconds IntendedTime();
// Moments this close together count as the same.
inline constexpr Seconds kRounding = 1e-6;

void RunDue();
// The end of the earliest wait that is longer than 0 and not held.
std::optional<Seconds> NextDue();
void Clear();

}  // namespace varnock::Scheduler
