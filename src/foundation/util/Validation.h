#pragma once

#include <string_view>

namespace varnock::Orlo::Util {

// One or more ASCII letters and apostrophes.
bool IsNameValid(std::string_view name);
// The same, and digits too.
bool IsPlayerNameValid(std::string_view name);
// Exactly ten digits.
bool IsMobileNumberValid(std::string_view number);
// One or more digits.
bool IsNumberValid(std::string_view number);
// Whether an address stands anywhere in the text.
bool IsEmailValid(std::string_view email);
// `searchString` is a regular expression, matched anywhere and in any case; std::regex_error when
// it is malformed.
bool ContainsTerm(std::string_view mainString, std::string_view searchString);

}  // namespace varnock::Orlo::Util
