/*
 * Drives a routine step by step: Start has the JobManager run DoWork, which resumes coroutine_,
 * then runs the children, then calls the listeners. Pause and Kill only set flags, which DoWork
 * reads between steps.
 */
#include "foundation/jobs/Job.h"

#include "engine/Singleton.h"
#include "foundation/jobs/Dispatcher.h"
#include "foundation/util/Text.h"

namespace varnock {

JobPtr Job::Create(Routine routine, bool shouldStart) {
  JobPtr job(new Job(std::move(routine)));
  if (shouldStart) job->Start();
  return job;
}

Routine Job::CreateAsCoroutine(Routine routine) {
  return Create(std::move(routine), false)->StartAsCoroutine();
}

std::string Job::ToString() const {
  return fmt::format("[Job: IsRunning={}, IsPaused={}]", TextOf(isRunning_), TextOf(isPaused_));
}

void Job::Start() {
  isRunning_ = true;
  // A driver that is still waiting sees the flag set again and carries on; a second one would
  // resume the same coroutine_ twice as often.
  if (!driver_.Running())
    driver_ = JobManager::Instance()->StartRoutine(DoWork(shared_from_this()));
}

void Job::Kill() {
  isJobKilled_ = true;
  isRunning_ = false;
  isPaused_ = false;
}

void Job::Kill(Seconds delayInSeconds) {
  // The weak pointer keeps a pending kill from prolonging the job's life.
  JobManager::Instance()->Invoke("Kill", delayInSeconds, [weak = weak_from_this()] {
    if (const JobPtr job = weak.lock()) job->Kill();
  });
}

JobPtr Job::CreateAndAddChildJob(Routine routine) {
  JobPtr child = Create(std::move(routine), false);
  AddChildJob(child);
  return child;
}

Routine Job::DoWork(JobPtr job) {
  co_await NextFrame();
  while (job->isRunning_) {
    // While paused, the wait is 0, which still counts as a value, so the loop comes round without
    // resuming the routine. An empty optional means that the routine is over.
    const std::optional<Seconds> wait = job->isPaused_ ? 0 : job->coroutine_.Resume();
    if (wait) {
      co_await Wait(*wait);
    } else {
      Routine children = RunChildJobs(job);
      co_await children;
      job->isRunning_ = false;
    }
  }
  // A killed routine lets go of what it holds, such as a request.
  job->coroutine_ = Routine();
  for (const auto& listener : std::exchange(job->OnJobComplete, {})) listener(job->isJobKilled_);
}

Routine Job::RunChildJobs(JobPtr job) {
  while (!job->childJobStack_.empty()) {
    Routine child = RunToEnd(job->childJobStack_.back());
    // Popped before it runs, so a child added meanwhile goes on top and runs next.
    job->childJobStack_.pop_back();
    co_await child;
  }
}

Routine Job::RunToEnd(JobPtr job) {
  job->Start();
  while (job->driver_.Running()) co_await NextFrame();
}

Ref<JobManager> JobManager::Instance() {
  if (!instance_) {
    KeepAcrossScenes(FindOrCreate(instance_, "JobManager"));
    Dispatcher::Initialize();
  }
  return instance_;
}

}  // namespace varnock
