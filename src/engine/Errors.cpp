/*
 * Formats an error as one line and hands it to the sink, or to standard error while there is none;
 * setting an empty sink brings standard error back.
 */
#include "engine/Errors.h"

#include <fmt/core.h>

namespace varnock::Errors {
namespace {

std::function<void(const std::string&)> currentSink;

}  // namespace

void SetSink(std::function<void(const std::string&)> sink) { currentSink = std::move(sink); }

void Report(std::string_view where, std::string_view what) {
  const std::string line = fmt::format("{}: {}", where, what);
  if (currentSink) {
    currentSink(line);
  } else {
    std::fprintf(stderr, "varnock: %s\n", line.c_str());
  }
}

}  // namespace varnock::Errors
