#pragma once

#include <string_view>

#include "engine/Math.h"

namespace varnock {
namespace Util {

// From "RRGGBB" at the start of the text; white for an empty one; std::invalid_argument otherwise.
Color GetColorByCode(std::string_view colorCode);

}  // namespace Util

namespace Orlo::Util {

using varnock::Util::GetColorByCode;

// From an HTML code without its "#": RGB, RGBA, RRGGBB or RRGGBBAA. White for anything else.
Color GetColor(std::string_view hex);

}  // namespace Orlo::Util
}  // namespace varnock
