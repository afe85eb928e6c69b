#pragma once

#include <string>
#include <string_view>

namespace varnock {

class Driver;

// Carries out one line of the driver's language, and answers with one line of JSON.
std::string Execute(Driver& driver, std::string_view line);

}  // namespace varnock
