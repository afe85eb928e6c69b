/*
 * Cuts names and chat to a length counted in code points, not bytes, and turns text that shows
 * nothing into an empty string.
 */
#include "server/Text.h"

#include "rules/Names.h"

namespace varnock::server {
namespace {

constexpr int kNameLength = 20;
constexpr int kChatLength = 200;

}  // namespace

std::string CleanName(std::string_view name) {
  const std::string withoutControls = rules::WithoutControls(name);
  const std::string_view cut =
      rules::CutToCodePoints(rules::ShownName(withoutControls), kNameLength);
  // The cut may end on inner white space.
  return std::string(rules::ShownName(cut));
}

std::string CutChat(std::string_view text) {
  const std::string_view cut = rules::CutToCodePoints(text, kChatLength);
  // Judged after the cut, so visible text beyond it does not save a line.
  return rules::ShownLength(cut) > 0 ? std::string(cut) : std::string();
}

}  // namespace varnock::server
