#pragma once

#include <chrono>
#include <string>

namespace varnock::platform {

using NetworkTime = std::chrono::sys_time<std::chrono::milliseconds>;

// One SNTP query, which blocks for up to 3 s. Throws std::runtime_error when the name does not
// resolve or no whole answer comes.
NetworkTime AskTimeServer(const std::string& host, int port = 123);

}  // namespace varnock::platform
