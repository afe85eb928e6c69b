#pragma once

#include <cstdint>
#include <string>

namespace varnock::Util {

// "99,999", then "1.5 La" from a lakh (100,000) and "2.5 Cr" from a crore (10,000,000).
std::string GetChipInString(std::int64_t iChips);
// The whole number with a comma every three digits.
std::string toIndianFormat(std::int64_t x);

}  // namespace varnock::Util
