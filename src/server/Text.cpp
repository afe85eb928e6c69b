#include "server/Text.h"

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

std::string CleanName(std::string_view name) { return Cut(name, kNameLength, true); }
std::string CutChat(std::string_view text) { return Cut(text, kChatLength, false); }

}  // namespace varnock::server
