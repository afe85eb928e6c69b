#include "rules/Names.h"

#include <bit>

namespace varnock::rules {
namespace {

struct Character {
  char32_t code = 0;
  std::size_t size = 1;
};

constexpr Character kBrokenByte{U'\uFFFD', 1};

// Of the first character of `text`, which is not empty.
Character Decode(std::string_view text) {
  constexpr char32_t kLeastCode[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text[0]);
  const int size = std::countl_one(lead);
  if (size == 0) return {lead, 1};
  if (size < 2 || size > 4 || static_cast<std::size_t>(size) > text.size()) return kBrokenByte;
  char32_t code = lead & (0x7FU >> size);
  for (int i = 1; i < size; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0U) != 0x80U) return kBrokenByte;
    code = code << 6 | (next & 0x3FU);
  }
  if (code < kLeastCode[size] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return kBrokenByte;
  return {code, static_cast<std::size_t>(size)};
}

// Tab and the line breaks are among the controls.
bool IsSpace(char32_t code) {
  return code == 0x20 || code == 0xA0 || code == 0x1680 || (code >= 0x2000 && code <= 0x200A) ||
         code == 0x2028 || code == 0x2029 || code == 0x202F || code == 0x205F || code == 0x3000;
}

bool DrawsNothing(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0xAD ||
         (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2060 && code <= 0x2064) || (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF;
}

bool Shows(char32_t code) { return !IsSpace(code) && !DrawsNothing(code); }

// Where the last character of `text` begins.
std::size_t LastCharacterAt(std::string_view text) {
  std::size_t at = text.size() - 1;
  while (at > 0 && text.size() - at < 4 && (static_cast<unsigned char>(text[at]) & 0xC0U) == 0x80U)
    --at;
  // A stray continuation byte is a character of its own.
  return Decode(text.substr(at)).size == text.size() - at ? at : text.size() - 1;
}

}  // namespace

std::string_view ShownName(std::string_view name) {
  while (!name.empty()) {
    const Character first = Decode(name);
    if (Shows(first.code)) break;
    name.remove_prefix(first.size);
  }
  while (!name.empty()) {
    const std::size_t at = LastCharacterAt(name);
    if (Shows(Decode(name.substr(at)).code)) break;
    name.remove_suffix(name.size() - at);
  }
  return name;
}

int ShownLength(std::string_view name) {
  int length = 0;
  while (!name.empty()) {
    const Character character = Decode(name);
    if (Shows(character.code)) ++length;
    name.remove_prefix(character.size);
  }
  return length;
}

}  // namespace varnock::rules
