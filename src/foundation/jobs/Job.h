#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace varnock {

class Job;
using JobPtr = std::shared_ptr<Job>;

// A routine that can be paused and killed, and that says when it is over. A running job keeps
// itself alive, across scene loads too. Main thread only.
class Job : public std::enable_shared_from_this<Job> {
 public:
  static JobPtr Create(Routine routine, bool shouldStart = true);
  // Starts a new job at its first step, and ends when that job does.
  static Routine CreateAsCoroutine(Routine routine);

  // Called once at the end, unless the routine failed.
  std::vector<std::function<void(bool wasKilled)>> OnJobComplete;

  bool IsRunning() const { return isRunning_; }
  bool IsPaused() const { return isPaused_; }
  std::string ToString() const;

  // The first step comes in the next frame. Starting a running job changes nothing.
  void Start();
  Routine StartAsCoroutine() { return RunToEnd(shared_from_this()); }
  void Pause() { isPaused_ = true; }
  void UnPause() { isPaused_ = false; }
  // The job ends when the wait it is in does.
  void Kill();
  void Kill(Seconds delayInSeconds);

  // Children run one by one after the job's own routine, the last added first.
  JobPtr CreateAndAddChildJob(Routine routine);
  void AddChildJob(JobPtr child) { childJobStack_.push_back(std::move(child)); }
  void RemoveChildJob(const JobPtr& child) { std::erase(childJobStack_, child); }

 private:
  explicit Job(Routine routine) : coroutine_(std::move(routine)) {}

  static Routine DoWork(JobPtr job);
  static Routine RunChildJobs(JobPtr job);
  static Routine RunToEnd(JobPtr job);

  Routine coroutine_;
  RoutineHandle driver_;
  std::vector<JobPtr> childJobStack_;
  bool isRunning_ = false;
  bool isPaused_ = false;
  bool isJobKilled_ = false;
};

// The persistent object on which all jobs run.
class JobManager : public Component {
 public:
  static Ref<JobManager> Instance();
  // The jobs stop where they are: they report nothing, and still count as running.
  static void KillAllJobs() { Instance()->StopAllRoutines(); }

 private:
  void OnApplicationQuit() override { instance_ = nullptr; }

  static inline Ref<JobManager> instance_;
};

}  // namespace varnock
