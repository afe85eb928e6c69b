/*
 * Runs coroutine jobs and dispatcher actions frame by frame and compares the log they write. Spell
 * is the routine inside the jobs, and Watched adds an ending to the log, "(done)" or "(killed)".
 * Step moves on by frames and Run by seconds, so a test can look at a job between two steps. The
 * dispatcher tests queue actions from the main thread or a worker and check when and where they
 * run.
 */
#include <gmock/gmock.h>
#include <thread>

#include "foundation/jobs/Dispatcher.h"
#include "foundation/jobs/Job.h"
#include "support/EngineTest.h"

namespace varnock {
namespace {

class JobTest : public test::EngineTest {
 protected:
  // Logs each letter, with a wait after it.
  Routine Spell(std::string letters, Seconds pause = 0) {
    // A "!" throws from inside the routine, which is how a test makes a job fail; letters before
    // it are already logged.
    for (const char letter : letters) {
      if (letter == '!') throw std::runtime_error("stumbled");
      log += letter;
      co_await Wait(pause);
    }
  }

  JobPtr Watched(JobPtr job) {
    job->OnJobComplete.emplace_back(
        [this](bool wasKilled) { log += wasKilled ? "(killed)" : "(done)"; });
    return job;
  }

  std::string log;
};

TEST_F(JobTest, StepsOnceAFrameFromTheNextOneAndPausesBetweenSteps) {
  const JobPtr job = Watched(Job::Create(Spell("abc")));
  // Other tests here never call Start and their jobs run all the same; calling it as well does not
  // double the pace.
  job->Start();
  EXPECT_EQ(log, "");
  Step(2);
  job->Pause();
  Step(10);
  EXPECT_EQ(log, "ab");
  EXPECT_EQ(job->ToString(), "[Job: IsRunning=True, IsPaused=True]");
  job->UnPause();
  // The first frame logs c; the second resumes the routine past its last wait, so that it can end.
  Step(2);
  EXPECT_EQ(log, "abc(done)");
  EXPECT_FALSE(job->IsRunning());
}

TEST_F(JobTest, AKillTakesEffectWhenTheWaitEnds) {
  // The kill falls due at 1 s, in the middle of the 5 s wait after a. It is reported only when
  // that wait ends, between 4.9 s and 5.1 s, and b is never logged.
  Watched(Job::Create(Spell("abc", 5)))->Kill(1);
  Run(4.9);
  EXPECT_EQ(log, "a");
  Run(0.2);
  EXPECT_EQ(log, "a(killed)");
}

TEST_F(JobTest, AKillTimerMayOutliveItsJob) {
  // Only a weak pointer is kept, so the job can be freed when it ends; its kill timer then fires
  // at 2 s with no job left.
  const std::weak_ptr<Job> job = Watched(Job::Create(Spell("a")));
  job.lock()->Kill(2);
  Run(1);
  EXPECT_TRUE(job.expired());
  Run(2);
  EXPECT_EQ(log, "a(done)");
}

TEST_F(JobTest, ChildrenRunAfterTheParentTheLastAddedFirst) {
  const JobPtr job = Watched(Job::Create(Spell("p")));
  const JobPtr removed = job->CreateAndAddChildJob(Spell("x"));
  job->CreateAndAddChildJob(Spell("aa"));
  // The same child is added a second time, yet one removal is enough to keep x out of the log.
  job->AddChildJob(removed);
  job->CreateAndAddChildJob(Spell("bb"));
  job->RemoveChildJob(removed);
  Run(1);
  // The parent runs first, then bb before aa, and "(done)" comes once, after the last child.
  EXPECT_EQ(log, "pbbaa(done)");
}

TEST_F(JobTest, AFailedOrStoppedJobReportsNothing) {
  const JobPtr failed = Watched(Job::Create(Spell("!")));
  const JobPtr stopped = Watched(Job::Create(Spell("abc")));
  Step();
  JobManager::KillAllJobs();
  Run(1);
  ExpectError("stumbled");
  EXPECT_EQ(log, "a");
  // Neither job got as far as its completion callbacks, and both still say they are running.
  EXPECT_TRUE(failed->IsRunning() && stopped->IsRunning());
}

TEST_F(JobTest, TheDispatcherRunsOneActionAFrameWhateverFails) {
  // The dispatcher has to be initialized before its first use; a second Initialize adds no second
  // object.
  EXPECT_THROW(Dispatcher::Instance(), std::logic_error);
  ExpectError("You need to call Initialize");
  Dispatcher::Initialize();
  Dispatcher::Initialize();
  EXPECT_EQ(FindAll("Dispatcher").size(), 1u);

  Dispatcher::Instance().ToMainThread([] { throw std::runtime_error("stumbled"); });
  Dispatcher::Instance().ToMainThread([this] { log += 'a'; });
  Dispatcher::Instance().ToMainThread([this] { log += 'b'; });
  Dispatcher::Instance().ToMainThreadAfterDelay(1, [this] { log += 'c'; });
  // The failing action uses up the first frame and a takes the second, so b is still queued.
  Step(2);
  ExpectError("stumbled");
  EXPECT_EQ(log, "a");
  // This ends before the delay of 1 s is over, so c is missing until the next run.
  Run(0.9);
  EXPECT_EQ(log, "ab");
  Run(0.2);
  EXPECT_EQ(log, "abc");
}

TEST_F(JobTest, ABackgroundActionHandsItsResultToTheMainThread) {
  Dispatcher::Initialize();
  std::optional<std::thread::id> worker;
  // The thread id is taken on the worker, but the variable is written on the main thread during a
  // Step, so the loop below can read it without a lock.
  Dispatcher::Instance().ToBackgroundThread([&worker] {
    Dispatcher::Instance().ToMainThread(
        [&worker, id = std::this_thread::get_id()] { worker = id; });
  });
  while (!worker) Step();
  EXPECT_NE(worker, std::this_thread::get_id());
}

}  // namespace
}  // namespace varnock
