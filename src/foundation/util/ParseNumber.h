#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace varnock {

// The whole text as a decimal number, with white space around it and a leading sign allowed. None
// for any other text and for a number that the type cannot hold. The locale plays no part.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  Number number{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace varnock
