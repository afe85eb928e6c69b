#pragma once

#include <chrono>
#include <cstdint>

namespace varnock {
namespace Util {

// Whole seconds since 1970, truncated toward zero.
template <class Duration>
std::int64_t ToUnixTimestamp(std::chrono::sys_time<Duration> dt) {
  return std::chrono::duration_cast<std::chrono::seconds>(dt.time_since_epoch()).count();
}

inline std::chrono::sys_seconds FromUnixTimestamp(std::int64_t timestamp) {
  return std::chrono::sys_seconds(std::chrono::seconds(timestamp));
}

// Unix seconds by the platform's clock, narrowed to 32 bits.
int CurrentUTCTimestamp();

}  // namespace Util

namespace Orlo::Util {

using varnock::Util::FromUnixTimestamp, varnock::Util::ToUnixTimestamp;

std::int64_t CurrentUTCTimestamp();

}  // namespace Orlo::Util
}  // namespace varnock
