#pragma once

#include <functional>
#include <string>

#include "engine/Routine.h"

namespace varnock {
namespace Util {

// Calls back with the time it waited, in tenths of a second: `timeOut` or more means no answer.
Routine ExecutePingCommand(std::string address, float timeOut,
                           std::function<void(float seconds)> callback);

// True until a check finds otherwise.
bool IsInternetReachable();
void IsInternetReachable(bool isReachable);

// Runs TestInternetConnection as a job, unless one is at it already.
void StartInternetReachabilityCheck();
// Pings without end: every 20 s while there is an answer, every 5 s while there is none.
Routine TestInternetConnection();

}  // namespace Util

namespace Orlo::Util {

using varnock::Util::ExecutePingCommand, varnock::Util::IsInternetReachable,
    varnock::Util::StartInternetReachabilityCheck, varnock::Util::TestInternetConnection;

}  // namespace Orlo::Util
}  // namespace varnock
