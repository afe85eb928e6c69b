#include "foundation/util/Durations.h"

#include <algorithm>
#include <climits>

namespace varnock::Orlo::Util {
namespace {

int WholeDays(std::chrono::seconds span) {
  return static_cast<int>(std::min<std::int64_t>(span / std::chrono::days(1), INT_MAX));
}

}  // namespace

void GetTimeComponents(std::int64_t time, int& days, int& hours, int& minutes, int& seconds) {
  const std::chrono::seconds span(std::max<std::int64_t>(time, 0));
  const std::chrono::hh_mm_ss rest(span % std::chrono::days(1));
  days = WholeDays(span);
  hours = static_cast<int>(rest.hours().count());
  minutes = static_cast<int>(rest.minutes().count());
  seconds = static_cast<int>(rest.seconds().count());
}

void GetFormattedTime(std::chrono::seconds timeSpan, int& days, int& /*hours*/, int& /*minutes*/,
                      int& /*seconds*/) {
  if (timeSpan >= std::chrono::days(1)) days = WholeDays(timeSpan);
}

}  // namespace varnock::Orlo::Util
