#pragma once

#include <cstdint>

#include "engine/Math.h"

// The engine's view of the platform's clock. It stands still during a frame.
namespace varnock::Time {

// Since the engine started. It goes on while the window is minimised.
Seconds Now();
// Since the frame before.
Seconds Delta();
std::uint64_t Frame();

// Keeps the frame loop from sleeping, for work that goes on without changing the picture yet.
void KeepAwake();
// When KeepAwake was last called.
Seconds LastBusy();

// For the engine.
void Restart();
void BeginFrame();
// Counts the frames from 0 again, as in a new process. For tests, which run many games in one.
void Forget();

}  // namespace varnock::Time
