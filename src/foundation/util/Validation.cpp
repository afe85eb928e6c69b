/*
 * Checks names, phone numbers and e-mail addresses typed as text, character by character and for
 * ASCII only. The name and number checks look at the whole text, while the address and term checks
 * accept a match inside a longer one.
 */
#include "foundation/util/Validation.h"

#include <regex>

#include "foundation/util/Lists.h"

// The fixed checks avoid std::regex, which recurses per character and overflows the stack on long
// input.
namespace varnock::Orlo::Util {
namespace {

constexpr std::size_t kMobileNumberDigits = 10;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsLetterOrDigit(char c) { return IsLetter(c) || IsDigit(c); }

bool IsLocalPartCharacter(char c) {
  return IsLetterOrDigit(c) || Contains(std::string_view("!#$%&'*+/=?^_`{|}~-"), c);
}

bool IsLabel(std::string_view label) {
  // The empty test must come first, because front() and back() are undefined on an empty view. A
  // lone "-" fails too.
  return !label.empty() && label.front() != '-' && label.back() != '-' &&
         All(label, [](char c) { return IsLetterOrDigit(c) || c == '-'; });
}

// One label, a dot and the start of another are enough: whatever follows may be surrounding text.
bool BeginsWithDomain(std::string_view text) {
  // In "site.org now" the label is "site" and the character behind the dot is 'o', so it passes;
  // "site." fails.
  const std::size_t dot = text.find('.');
  return dot != std::string_view::npos && dot + 1 < text.size() && IsLabel(text.substr(0, dot)) &&
         IsLetterOrDigit(text[dot + 1]);
}

}  // namespace

bool IsNameValid(std::string_view name) { return IsPlayerNameValid(name) && !Any(name, IsDigit); }

bool IsPlayerNameValid(std::string_view name) {
  return !name.empty() && All(name, [](char c) { return IsLetterOrDigit(c) || c == '\''; });
}

bool IsMobileNumberValid(std::string_view number) {
  return number.size() == kMobileNumberDigits && IsNumberValid(number);
}

bool IsNumberValid(std::string_view number) { return !number.empty() && All(number, IsDigit); }

bool IsEmailValid(std::string_view email) {
  // Starts at 1 because an '@' needs a character before it. Only that one character of the local
  // part is checked, and a failed '@' does not end the search for a later one.
  for (std::size_t at = 1; at < email.size(); ++at) {
    if (email[at] == '@' && IsLocalPartCharacter(email[at - 1]) &&
        BeginsWithDomain(email.substr(at + 1))) {
      return true;
    }
  }
  return false;
}

bool ContainsTerm(std::string_view mainString, std::string_view searchString) {
  // The pattern is compiled on every call. An empty one matches any text.
  const std::regex pattern(searchString.begin(), searchString.end(), std::regex::icase);
  return std::regex_search(mainString.begin(), mainString.end(), pattern);
}

}  // namespace varnock::Orlo::Util
