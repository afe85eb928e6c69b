/*
 * Reads the platform clock in whole seconds; the int version narrows the 64-bit one's result.
 */
#include "foundation/util/Timestamps.h"

#include "platform/Platform.h"

namespace varnock {

int Util::CurrentUTCTimestamp() { return static_cast<int>(Orlo::Util::CurrentUTCTimestamp()); }

std::int64_t Orlo::Util::CurrentUTCTimestamp() {
  return static_cast<std::int64_t>(platform::Get().clock->UtcSeconds());
}

}  // namespace varnock
