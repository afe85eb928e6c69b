#pragma once

#include <functional>

namespace varnock::platform {

// Queues a callback for the main thread's next Pump. Any thread may call it.
void Post(std::function<void()> callback);

// Runs the callbacks posted before this call, in order. An exception from one reaches the caller,
// and leaves those behind it for the next Pump.
void Pump();

void DropPosted();

}  // namespace varnock::platform
