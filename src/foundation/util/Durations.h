#pragma once

#include <chrono>
#include <cstdint>

namespace varnock::Orlo::Util {

// All four are 0 for a negative count of seconds.
void GetTimeComponents(std::int64_t time, int& days, int& hours, int& minutes, int& seconds);

// Sets only `days`, and only when the span holds a whole one.
void GetFormattedTime(std::chrono::seconds timeSpan, int& days, int& hours, int& minutes,
                      int& seconds);

}  // namespace varnock::Orlo::Util
