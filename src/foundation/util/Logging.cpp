#include "foundation/util/Logging.h"

#include <fmt/core.h>

namespace varnock {

void Orlo::DebugLogger::Write(std::string_view level, std::string_view message,
                              Ref<GameObject> context) {
  const std::string where = context ? fmt::format(" ({})", context->Path()) : "";
  std::fputs(fmt::format("varnock: {}: {}{}\n", level, message, where).c_str(), stderr);
}

}  // namespace varnock
