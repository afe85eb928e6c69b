/*
 * Runs the chosen target in sessions, each in a child process with its own seed and scratch
 * folder, so that a crash ends one session and not the run. The child counts its inputs in shared
 * memory, where the parent can still read them after the child has died. The exit code is 0 only
 * if no session failed.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <map>

#include "fuzz/Session.h"
#include "support/TempFolder.h"

// A failed assertion or a hang then shows where it was.
extern "C" const char* __asan_default_options() { return "handle_abort=1"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

namespace varnock::fuzz {
namespace {

struct Target {
  void (*run)(Session&);
  int inputsPerSession;
};

const std::map<std::string, Target> kTargets = {
    {"monkey", {RunMonkey, 1000}},    {"server", {FuzzServer, 20000}},
    {"replies", {FuzzReplies, 5000}}, {"files", {FuzzFiles, 300}},
    {"kill-game", {KillGame, 10}},    {"kill-server", {KillServer, 10}}};

// Tells whether every session passed. Each has the next seed.
bool RunSessions(const std::string& name, std::uint64_t firstSeed, int count, bool traces) {
  const Target& target = kTargets.at(name);
  int& inputs = Shared<int>();
  int total = 0, failures = 0;
  std::uint64_t seed = firstSeed;
  for (; total < count; ++seed) {
    inputs = 0;
    // The last session gets what is left: 2500 inputs for the monkey make sessions of 1000, 1000
    // and 500 when each uses up its share.
    Session session{seed, std::min(target.inputsPerSession, count - total), traces, inputs};
    // A session that dies cannot clear up after itself.
    const test::TempFolder scratch;
    const int status = AwaitProcess(StartProcess([&] {
      // Set inside the child, so the parent's own environment keeps its value.
      setenv("TMPDIR", scratch.Path().c_str(), 1);
      target.run(session);
    }));
    total += inputs;
    if (status == 0) continue;
    ++failures;
    fmt::print("FAILED at input {}: varnock-fuzz {} --seed {} --count {} --trace\n", inputs, name,
               seed, session.count);
    std::fflush(stdout);
    // A session that fails before its first input adds nothing to the total, so going on could
    // repeat this without end.
    if (inputs == 0) break;
  }
  fmt::print("{}: {} inputs, seeds {} to {}, {} failed\n", name, total, firstSeed, seed - 1,
             failures);
  return failures == 0;
}

}  // namespace
}  // namespace varnock::fuzz

int main(int argc, char** argv) try {
  std::string target;
  std::uint64_t seed = 1;
  int count = 1000;
  bool traces = false;
  CLI::App app("Tries to break the game and its server.", "varnock-fuzz");
  app.add_option("target", target)->required()->check(CLI::IsMember(varnock::fuzz::kTargets));
  app.add_option("--seed", seed, "Of the first session")->capture_default_str();
  app.add_option("--count", count, "Actions, inputs or kills")->capture_default_str();
  app.add_flag("--trace", traces, "Print each input before it is fed");
  CLI11_PARSE(app, argc, argv);
  return varnock::fuzz::RunSessions(target, seed, count, traces) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "varnock-fuzz: {}\n", error.what());
  return 1;
}
