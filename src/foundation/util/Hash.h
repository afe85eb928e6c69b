#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/JsonValue.h"

namespace varnock {

// Each character outside ASCII becomes one "?".
std::string ToAscii(std::string_view utf8);
std::string ToBase64(std::string_view bytes);
// Throws std::invalid_argument for text that is not Base64.
std::string FromBase64(std::string_view text);

namespace Util {

// 40 lower-case hexadecimal digits. Each character outside ASCII counts as one "?".
std::string SHA1Encode(std::string_view plainText);

}  // namespace Util

namespace Orlo::Util {

using varnock::Util::SHA1Encode;

// A copy in which the keys of every object are in alphabetical order, whatever their case.
JsonValue NormalizeJSONValue(const JsonValue& val);
// A hash that does not depend on the order of keys; none for null.
std::optional<std::string> SortAndGenerateHash(const JsonValue& val);

}  // namespace Orlo::Util
}  // namespace varnock
