#pragma once

#include <string>
#include <string_view>

namespace varnock::platform {

// Leaves only letters, digits, "-._~" and the characters of `alsoKeep` as they are.
std::string PercentEncode(std::string_view text, std::string_view alsoKeep = "");

// True for an http or https address that holds no control character.
bool IsWebAddress(std::string_view address);

}  // namespace varnock::platform
