#include "server/Text.h"

#include <limits>

#include "rules/Names.h"

namespace varnock::server {
namespace {

constexpr int kNameLength = 20;
constexpr int kChatLength = 200;

std::string_view TakeCharacter(std::string_view& text) {
  std::size_t size = 1;
  while (size < text.size() && (static_cast<unsigned char>(text[size]) & 0xC0U) == 0x80U) ++size;
  const std::string_view character = text.substr(0, size);
  text.remove_prefix(size);
  return character;
}

// UTF-8 sorts as its code points do.
bool IsControl(std::string_view character) {
  return character < " " || (character >= "\x7F" && character < "\u00A0");
}

std::string Cut(std::string_view text, int length, bool dropControls) {
  std::string kept;
  while (!text.empty() && length > 0) {
    const std::string_view character = TakeCharacter(text);
    if (dropControls && IsControl(character)) continue;
    kept += character;
    --length;
  }
  return kept;
}

}  // namespace

std::string CleanName(std::string_view name) {
  const std::string withoutControls = Cut(name, std::numeric_limits<int>::max(), true);
  const std::string cut = Cut(rules::ShownName(withoutControls), kNameLength, false);
  // The cut may end on inner white space.
  return std::string(rules::ShownName(cut));
}
std::string CutChat(std::string_view text) { return Cut(text, kChatLength, false); }

}  // namespace varnock::server
