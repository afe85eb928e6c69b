#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace varnock::Errors {

// Replaces the one error sink. Until then errors go to the standard error stream.
void SetSink(std::function<void(const std::string&)> sink);

void Report(std::string_view where, std::string_view what);

// Runs `work`; an exception ends it and goes to the sink. Tells whether it ran to its end.
template <class Work>
bool Catch(std::string_view where, Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Report(where, error.what());
    return false;
  }
}

}  // namespace varnock::Errors
