/*
 * Trims, counts and cuts text by the characters a reader sees instead of by bytes. FirstCharacter
 * gathers one such character from the code points that TakeCodePoint reads, and three of the
 * public functions walk the text with it; WithoutControls goes by single code points. Returned
 * views point into the caller's text and must not outlive it.
 */
#include "rules/Names.h"

#include <utf8proc.h>

#include <algorithm>

namespace varnock::rules {
namespace {

constexpr utf8proc_int32_t kReplacement = 0xFFFD;

// The code point that begins `text`, which is not empty, and its size in bytes.
utf8proc_int32_t TakeCodePoint(std::string_view& text) {
  utf8proc_int32_t code = 0;
  const utf8proc_ssize_t size =
      utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                       static_cast<utf8proc_ssize_t>(text.size()), &code);
  // A malformed byte is stepped over alone and reported as U+FFFD, so the loops built on this move
  // forward on any input.
  text.remove_prefix(size > 0 ? static_cast<std::size_t>(size) : 1);
  return size > 0 ? code : kReplacement;
}

// Given the first code point of a character only: an accent after a letter never gets here by
// itself, but one with no letter before it does, and does not show.
bool BeginsWhatShows(utf8proc_int32_t code) {
  const utf8proc_property_t* property = utf8proc_get_property(code);
  if (property->ignorable) return false;
  switch (property->category) {
    case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME: return false;
    // Of the format characters that Unicode does not call ignorable, the signs written before a
    // number show; the others control how their neighbours are laid out.
    case UTF8PROC_CATEGORY_CF: return property->boundclass == UTF8PROC_BOUNDCLASS_PREPEND;
    default: return true;
  }
}

struct Character {
  std::string_view text;
  int codePoints = 0;
  bool shows = false;
};

// The first character of `text`, which is not empty, as a reader sees it.
Character FirstCharacter(std::string_view text) {
  std::string_view rest = text;
  utf8proc_int32_t code = TakeCodePoint(rest);
  Character character{.codePoints = 1, .shows = BeginsWhatShows(code)};
  // Break rules such as the pairing of flag symbols look further back than one code point. This
  // state carries that memory, so it lasts through the loop and starts at zero for each character.
  utf8proc_int32_t state = 0;
  while (!rest.empty()) {
    // Reads ahead on a copy, so a code point past the break stays in `rest` and is not counted in
    // this character.
    std::string_view after = rest;
    const utf8proc_int32_t next = TakeCodePoint(after);
    if (utf8proc_grapheme_break_stateful(code, next, &state)) break;
    code = next;
    rest = after;
    ++character.codePoints;
  }
  character.text = text.substr(0, text.size() - rest.size());
  return character;
}

}  // namespace

std::string_view ShownName(std::string_view name) {
  // These starting values mean "nothing shown yet": if they never change, first < end fails below
  // and the result is empty.
  std::size_t first = name.size(), end = 0;
  for (std::string_view rest = name; !rest.empty();) {
    const Character character = FirstCharacter(rest);
    rest.remove_prefix(character.text.size());
    if (!character.shows) continue;
    // Offsets only grow, so min keeps the first shown character while `end` follows the last. " A
    // b " gives 1 and 4, hence "A b" with its inner space.
    first = std::min(first, name.size() - rest.size() - character.text.size());
    end = name.size() - rest.size();
  }
  return first < end ? name.substr(first, end - first) : name.substr(0, 0);
}

int ShownLength(std::string_view name) {
  int length = 0;
  while (!name.empty()) {
    const Character character = FirstCharacter(name);
    if (character.shows) ++length;
    name.remove_prefix(character.text.size());
  }
  return length;
}

std::string WithoutControls(std::string_view text) {
  std::string kept;
  while (!text.empty()) {
    std::string_view rest = text;
    if (utf8proc_category(TakeCodePoint(rest)) != UTF8PROC_CATEGORY_CC)
      kept += text.substr(0, text.size() - rest.size());
    text = rest;
  }
  return kept;
}

std::string_view CutToCodePoints(std::string_view text, int codePoints) {
  std::size_t end = 0;
  while (end < text.size()) {
    const Character character = FirstCharacter(text.substr(end));
    // A character that does not fit whole is left out: an "e" with a separate accent has two code
    // points, so a limit of 1 gives an empty result.
    codePoints -= character.codePoints;
    if (codePoints < 0) break;
    end += character.text.size();
  }
  return text.substr(0, end);
}

}  // namespace varnock::rules
