#pragma once

// Brings in the whole JSON library: for source files only.

#include <nlohmann/json.hpp>

#include "foundation/json/JsonValue.h"
#include "platform/Sdks.h"

namespace varnock {

inline platform::SdkParameters ToSdk(const JsonValue& values) {
  return platform::SdkParameters::parse(values.Dump());
}

}  // namespace varnock
