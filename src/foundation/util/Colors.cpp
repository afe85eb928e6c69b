#include "foundation/util/Colors.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

namespace varnock {
namespace {

constexpr size_t kRgbDigits = 6;
constexpr size_t kRgbaDigits = 8;

std::optional<Color> ParseLongCode(std::string digits) {
  if (digits.size() == kRgbDigits) digits += "FF";
  std::uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  if (digits.size() != kRgbaDigits || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
    return std::nullopt;
  }
  return Color::Hex(rgba >> 8, (rgba & 255) / 255.f);
}

}  // namespace

Color Util::GetColorByCode(std::string_view colorCode) {
  if (colorCode.empty()) return kWhite;
  if (const auto color = ParseLongCode(std::string(colorCode.substr(0, kRgbDigits)))) return *color;
  throw std::invalid_argument("not a colour code: " + std::string(colorCode));
}

Color Orlo::Util::GetColor(std::string_view hex) {
  const size_t repeats = hex.size() <= kRgbaDigits / 2 ? 2 : 1;
  std::string digits;
  for (const char digit : hex) digits.append(repeats, digit);
  return ParseLongCode(digits).value_or(kWhite);
}

}  // namespace varnock
