#pragma once

#include <memory>
#include <string>

#include "platform/Device.h"

namespace varnock::platform {

// Never blocks. A text that is not an IPv4 address is never answered.
std::unique_ptr<Ping> StartSocketPing(const std::string& ipAddress);

}  // namespace varnock::platform
