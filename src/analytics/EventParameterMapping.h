#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "foundation/constants/GameProduct.h"
#include "foundation/constants/KTConstants.h"
#include "foundation/json/JsonValue.h"

// The mappings turn the name of a configured parameter into its value at the moment of the event.
// Null stands for no value, and is the answer to every name they do not know.
namespace varnock {

namespace EventParameterMapping {

// The game's product name: it picks the game's store and goes with every report.
inline constexpr const char* APP_NAME = kGameProductName;

// The game has no parameters of its own.
inline JsonValue GetParameterValue(const std::string& /*productName*/,
                                   const std::string& /*parameterName*/) {
  return {};
}

}  // namespace EventParameterMapping

namespace Kestrune::EventParameterMapping {

inline constexpr const char* APP_NAME = KTConstants::PlatformAppName;

JsonValue GetParameterValue(const std::string& productName, const std::string& parameterName);
// Without a product, no name has a value.
inline JsonValue GetParameterValue(const std::string& /*parameterName*/) { return {}; }
// Null values included.
JsonObject GetParameterDict(const std::string& productName,
                            const std::vector<std::string>& paramlist);
// As 2025-01-15T12:00:00.
std::string GetDateAsString(std::chrono::sys_seconds date);

}  // namespace Kestrune::EventParameterMapping
}  // namespace varnock
