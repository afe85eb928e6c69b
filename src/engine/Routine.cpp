/*
 * Advances a routine to its next wait, running whatever routine it awaits first.
 */
#include "engine/Routine.h"

namespace varnock {

std::optional<Seconds> Routine::Resume() {
  if (!frame_ || frame_.done()) return std::nullopt;
  promise_type& promise = frame_.promise();
  if (promise.self && !promise.self->Alive()) return std::nullopt;

  // An awaited routine's waits pass straight up to the caller; once it is over, this frame goes on
  // without losing a frame of time.
  do {
    if (promise.awaited) {
      if (const auto wait = promise.awaited->Resume()) return wait;
      promise.awaited = nullptr;
    }
    frame_.resume();
  } while (promise.awaited);

  if (promise.error) std::rethrow_exception(promise.error);
  if (frame_.done()) return std::nullopt;
  return promise.wait;
}

}  // namespace varnock
