#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/json/JsonValue.h"

namespace varnock {

// The text form of any value: its ToString() when it has one, "True" or "False", "" for none.
template <class T>
std::string TextOf(const T& value) {
  if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (requires { value.has_value(); }) {
    return value ? TextOf(*value) : "";
  } else if constexpr (std::is_constructible_v<JsonValue, T>) {
    return JsonValue(value).ToString();
  } else {
    return fmt::format("{}", value);
  }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
// Changes the ASCII letters only.
std::string ToLower(std::string text);

namespace Util {

// Scrambles the printable ASCII characters; applied again, it gives the text back.
std::string ROT47Str(std::string value);
// Upper-cases the first character and leaves the rest.
std::string ToTitleCase(std::string_view word);

}  // namespace Util

namespace Orlo::Util {

using varnock::Util::ROT47Str, varnock::Util::ToTitleCase;

// Drops everything from the last "." on.
std::string StripExtensions(std::string_view file);
// Puts up to five values in place of "{0}" to "{4}"; more is std::out_of_range.
std::string GetFormattedLocalisedString(std::string myString, const JsonArray& replace);
std::string GetFormattedLocalisedString(std::string myString, const JsonValue& replace);
// That many random hexadecimal digits: "" below 2, std::out_of_range above 32.
std::string PinGenerator(int digits);

}  // namespace Orlo::Util
}  // namespace varnock
