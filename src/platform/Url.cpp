/*
 * Holds two independent helpers for addresses, one that escapes text byte by byte and one that
 * tests for a web address.
 */
#include "platform/Url.h"

#include <fmt/core.h>
#include <strings.h>
#include <algorithm>
#include <cctype>

namespace varnock::platform {

std::string PercentEncode(std::string_view text, std::string_view alsoKeep) {
  constexpr std::string_view kUnreserved =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char c : text) {
    if (kUnreserved.find(c) != std::string_view::npos ||
        alsoKeep.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      // The cast keeps bytes above 127 from being formatted as negative numbers: a UTF-8 "é"
      // becomes "%C3%A9".
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

bool IsWebAddress(std::string_view address) {
  const auto hasScheme = [address](std::string_view scheme) {
    return address.size() > scheme.size() &&
           strncasecmp(address.data(), scheme.data(), scheme.size()) == 0;
  };
  return (hasScheme("http://") || hasScheme("https://")) &&
         std::none_of(address.begin(), address.end(),
                      [](unsigned char c) { return std::iscntrl(c); });
}

}  // namespace varnock::platform
