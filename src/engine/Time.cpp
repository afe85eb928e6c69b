/*
 * Samples the platform's clock once in BeginFrame and serves that value until the next frame, so
 * that all code in a frame agrees on the time.
 */
#include "engine/Time.h"

#include "platform/Platform.h"

namespace varnock::Time {
namespace {

Seconds start = 0, now = 0, delta = 0, lastBusy = 0;
std::uint64_t frame = 0;

}  // namespace

Seconds Now() { return now; }
Seconds Delta() { return delta; }
std::uint64_t Frame() { return frame; }

void KeepAwake() { lastBusy = now; }
Seconds LastBusy() { return lastBusy; }

// The frame number runs on; only Forget sets it back.
void Restart() {
  start = platform::Get().clock->Monotonic();
  now = delta = lastBusy = 0;
}

void Forget() {
  start = now = delta = lastBusy = 0;
  frame = 0;
}

void BeginFrame() {
  const Seconds next = platform::Get().clock->Monotonic() - start;
  delta = next - now;
  now = next;
  ++frame;
}

}  // namespace varnock::Time
