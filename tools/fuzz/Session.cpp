/*
 * Runs work in a forked child that ends itself when an input takes too long or memory grows too
 * far. Feed zeroes the counter that CheckHealth raises on each timer tick, so the time limit holds
 * for one input, not for the whole session.
 */
#include "fuzz/Session.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>

namespace varnock::fuzz {
namespace {

// Processor time, so that a busy machine does not pass for a hang.
constexpr int kMostSecondsPerInput = 40;
// For a process that sleeps for ever.
constexpr int kMostIdleSeconds = 500;
// On Linux getrusage gives the peak in kibibytes, and 1536 * 1024 of them are 1.5 GiB.
constexpr long kMostKibibytes = 1536 << 10;

std::atomic<int> secondsSinceInput = 0;

// Called from a signal handler, where write and abort are allowed but streams are not.
void Abort(std::string_view why) {
  [[maybe_unused]] const auto written = write(STDERR_FILENO, why.data(), why.size());
  std::abort();
}

void CheckHealth(int) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  if (usage.ru_maxrss > kMostKibibytes) Abort("memory has run away\n");
  if (++secondsSinceInput > kMostSecondsPerInput) Abort("hung\n");
  // Each tick puts the alarm off. A sleeping process gets no ticks, so SIGALRM, which has no
  // handler here, ends it.
  alarm(kMostIdleSeconds);
}

void WatchHealth() {
  std::signal(SIGVTALRM, CheckHealth);
  const itimerval everySecond{.it_interval = {.tv_sec = 1}, .it_value = {.tv_sec = 1}};
  setitimer(ITIMER_VIRTUAL, &everySecond, nullptr);
  alarm(kMostIdleSeconds);
}

}  // namespace

int StartProcess(const std::function<void()>& work) {
  // Text still in the buffer would be copied by the fork and printed twice.
  std::cout.flush();
  const int pid = fork();
  Require(pid >= 0, "cannot start a process");
  if (pid > 0) return pid;

  prctl(PR_SET_PDEATHSIG, SIGKILL);
  WatchHealth();
  try {
    work();
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    std::_Exit(EXIT_FAILURE);
  }
  std::exit(EXIT_SUCCESS);
}

int AwaitProcess(int pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

void Session::Feed(std::string_view input) {
  ++inputs;
  secondsSinceInput = 0;
  Trace(input);
}

void Session::Trace(std::string_view what) const {
  if (traces) std::cerr << inputs << ": " << what << '\n';
}

}  // namespace varnock::fuzz
