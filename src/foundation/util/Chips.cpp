#include "foundation/util/Chips.h"

#include <fmt/core.h>

#include <cmath>

namespace varnock::Util {
namespace {

constexpr std::int64_t kLakh = 100'000;
constexpr std::int64_t kCrore = 10'000'000;

std::string InUnits(std::int64_t chips, std::int64_t unit, std::string_view suffix) {
  const double units = static_cast<float>(chips) / static_cast<float>(unit);
  return fmt::format("{} {}", std::nearbyint(units * 100) / 100, suffix);
}

}  // namespace

std::string GetChipInString(std::int64_t iChips) {
  if (iChips < kLakh) return toIndianFormat(iChips);
  return iChips < kCrore ? InUnits(iChips, kLakh, "La") : InUnits(iChips, kCrore, "Cr");
}

std::string toIndianFormat(std::int64_t x) {
  constexpr int kGroup = 3;
  std::string text = std::to_string(x);
  const int firstDigit = x < 0 ? 1 : 0;
  for (auto at = std::ssize(text) - kGroup; at > firstDigit; at -= kGroup) text.insert(at, ",");
  return text;
}

}  // namespace varnock::Util
