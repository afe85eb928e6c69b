/*
 * Keeps one process-wide flag telling whether the internet counts as reachable, refreshed by a job
 * that pings a configured address over and over. Each ping reports how long it waited, and the
 * flag is set by comparing that time with the limit. The flag can also be set by hand, which holds
 * until the next ping ends.
 */
#include "foundation/network/Reachability.h"

#include "foundation/jobs/Job.h"
#include "platform/Platform.h"

namespace varnock::Util {
namespace {

constexpr int kLooksPerSecond = 10;
constexpr float kPingTimeOut = 5;
constexpr Seconds kPauseWhileReachable = 20;
constexpr Seconds kPauseWhileUnreachable = 5;

bool reachable = true;

void NotePingTime(float seconds) { reachable = seconds < kPingTimeOut; }

}  // namespace

Routine ExecutePingCommand(std::string address, float timeOut,
                           std::function<void(float)> callback) {
  const auto ping = platform::Get().device->StartPing(address);
  float elapsed = 0;
  for (int looks = 1; !ping->IsDone(); ++looks) {
    co_await Wait(1.0 / kLooksPerSecond);
    // Derived from the count, not summed up, so rounding errors do not pile up. At a limit of 5
    // the 50th look gives exactly 5.0, which ends the wait and counts as unreachable; an answer
    // found after 49 looks reports 4.9.
    elapsed = static_cast<float>(looks) / kLooksPerSecond;
    if (elapsed >= timeOut) break;
  }
  callback(elapsed);
}

bool IsInternetReachable() { return reachable; }

void IsInternetReachable(bool isReachable) { reachable = isReachable; }

void StartInternetReachabilityCheck() {
  // Weak, so that a job that has ended leaves nothing to lock and a new one is started. A paused
  // job is killed first, lest two loops run once it resumes.
  static std::weak_ptr<Job> check;
  if (const JobPtr job = check.lock()) {
    if (!job->IsPaused()) return;
    job->Kill();
  }
  check = Job::Create(TestInternetConnection());
}

Routine TestInternetConnection() {
  for (;;) {
    Routine ping = Job::CreateAsCoroutine(
        ExecutePingCommand(platform::Setting("reachabilityAddress"), kPingTimeOut, NotePingTime));
    co_await ping;
    // Read after the ping, which has just updated the flag. A lost connection can thus go
    // unnoticed for about 25 s: a pause of 20 and a ping of 5.
    const Seconds pause = reachable ? kPauseWhileReachable : kPauseWhileUnreachable;
    co_await Wait(pause);
  }
}

}  // namespace varnock::Util
