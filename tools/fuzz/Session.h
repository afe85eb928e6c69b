#pragma once

#include <sys/mman.h>

#include <cstdint>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fuzz/Dice.h"

namespace varnock::fuzz {

// Memory that a process shares with those it forks, and that outlasts their deaths.
template <class T>
T& Shared() {
  void* memory =
      mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  return *new (memory) T();
}

inline void Require(bool holds, const std::string& otherwise) {
  if (!holds) throw std::runtime_error(otherwise);
}

// Runs `work` in a new process, since the game starts only once in each, and returns its id. It
// fails when `work` throws, hangs or eats memory.
int StartProcess(const std::function<void()>& work);
// The status, as waitpid gives it: 0 for success.
int AwaitProcess(int pid);

// One repeatable stretch of a run.
struct Session {
  std::uint64_t seed;
  int count;
  bool traces;
  // Of those fed so far.
  int& inputs;
  Dice dice{seed};

  bool WantsMore() const { return inputs < count; }
  // Counts an input that is about to be fed.
  void Feed(std::string_view input);
  void Trace(std::string_view what) const;
};

void RunMonkey(Session& session);
void FuzzServer(Session& session);
void FuzzReplies(Session& session);
void FuzzFiles(Session& session);
void KillGame(Session& session);
void KillServer(Session& session);

}  // namespace varnock::fuzz
