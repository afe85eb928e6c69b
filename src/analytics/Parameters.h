#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/json/JsonValue.h"

namespace varnock {

// The named values of an event, or a user's properties. None is not the same as empty: an event
// logged with none is not given its configured parameters either.
using EventParameters = std::optional<JsonObject>;

// The current value of a configured parameter; null leaves the parameter out.
using ParameterConverter =
    std::function<JsonValue(const std::string& productName, const std::string& parameterName)>;

}  // namespace varnock
