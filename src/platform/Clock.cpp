/*
 * Reads the system's clocks: monotonic time is the steady clock's distance from its reading at
 * construction, while Unix time and the local offset are asked for anew on each call.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>

namespace varnock::platform {
namespace {

template <typename Source>
double SecondsOf() {
  return std::chrono::duration<double>(Source::now().time_since_epoch()).count();
}

}  // namespace

SystemClock::SystemClock() : start_(SecondsOf<std::chrono::steady_clock>()) {}

double SystemClock::Monotonic() const { return SecondsOf<std::chrono::steady_clock>() - start_; }

double SystemClock::UtcSeconds() const { return SecondsOf<std::chrono::system_clock>(); }

int SystemClock::UtcOffsetSeconds() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Local time counts as UTC if the conversion fails.
  return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace varnock::platform
