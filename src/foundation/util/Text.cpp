/*
 * Holds the string helpers: joining, splitting, replacing, case changes, scrambling, placeholder
 * filling and random pins. They work on copies or views and leave the caller's text alone.
 * Placeholder filling is built on ReplaceAll and so replaces every occurrence of a placeholder.
 */
#include "foundation/util/Text.h"

#include <algorithm>
#include <array>
#include <climits>
#include <locale>

#include "engine/Random.h"

namespace varnock {

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so an empty or repeated piece still gets its separator.
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one piece makes empty text give one empty piece; "a,,b" gives "a", "" and "b".
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty search text matches at every position, so the loop would never finish.
  if (from.empty()) return text;
  // The search resumes behind the inserted text, so replacing "a" with "aa" ends.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string ToLower(std::string text) {
  for (char& c : text) c = std::tolower(c, std::locale::classic());
  return text;
}

std::string Util::ROT47Str(std::string value) {
  // 94 characters, so each moves by 47, half the cycle: '!' becomes 'P' and 'P' becomes '!' again.
  // Spaces and bytes outside the range stay.
  constexpr int kAlphabet = '~' - '!' + 1;
  for (char& c : value) {
    if (c >= '!' && c <= '~') c = static_cast<char>('!' + (c - '!' + kAlphabet / 2) % kAlphabet);
  }
  return value;
}

std::string Util::ToTitleCase(std::string_view word) {
  static const std::locale unicode("C.UTF-8");
  const auto& utf8 = std::use_facet<std::codecvt<wchar_t, char, std::mbstate_t>>(unicode);
  if (word.empty()) return "";

  std::mbstate_t state{};
  const char* const end = word.data() + word.size();
  const char* rest = nullptr;
  wchar_t first = 0;
  wchar_t* decoded = nullptr;
  // Room for a single wide character stops the decoding after the first one and leaves `rest` at
  // the byte behind it.
  utf8.in(state, word.data(), end, rest, &first, &first + 1, decoded);
  // Nothing was decoded, as with a malformed or cut-off sequence, so the word goes back unchanged.
  if (decoded == &first) return std::string(word);

  const wchar_t upper = std::toupper(first, unicode);
  const wchar_t* encoded = nullptr;
  std::array<char, MB_LEN_MAX> bytes{};
  char* bytesEnd = nullptr;
  utf8.out(state, &upper, &upper + 1, encoded, bytes.data(), bytes.data() + bytes.size(), bytesEnd);
  return std::string(bytes.data(), bytesEnd).append(rest, end);
}

namespace Orlo::Util {

std::string StripExtensions(std::string_view file) {
  // Without a dot, rfind gives npos and the whole name stays; "a.tar.gz" becomes "a.tar".
  return std::string(file.substr(0, file.rfind('.')));
}

std::string GetFormattedLocalisedString(std::string myString, const JsonArray& replace) {
  constexpr std::array<std::string_view, 5> STRING_FORMAT = {"{0}", "{1}", "{2}", "{3}", "{4}"};
  for (std::size_t i = 0; i < replace.size(); ++i) {
    myString = ReplaceAll(std::move(myString), STRING_FORMAT.at(i), replace[i].ToString());
  }
  return myString;
}

std::string GetFormattedLocalisedString(std::string myString, const JsonValue& replace) {
  return GetFormattedLocalisedString(std::move(myString), JsonArray{replace});
}

std::string PinGenerator(int digits) {
  if (digits < 2) return "";
  // A random UUID without its hyphens: the version digit is 4 and the variant's top bits are 10.
  const Random::Generator draw;
  const std::uint64_t high = (draw() & ~0xf000ULL) | 0x4000ULL;
  const std::uint64_t low = (draw() >> 2) | (1ULL << 63);
  // The zero padding keeps the text at 32 digits even when a half starts with zeros; the length
  // check and substr rely on that.
  const std::string uuid = fmt::format("{:016x}{:016x}", high, low);
  if (digits > std::ssize(uuid)) throw std::out_of_range("a pin has at most 32 digits");
  return uuid.substr(0, digits);
}

}  // namespace Orlo::Util
}  // namespace varnock
