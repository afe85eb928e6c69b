#pragma once

#include <string>
#include <string_view>

// A player's name, or a chat line, is judged by what it shows: the characters as a reader sees
// them (one letter with its accents, one flag, one emoji with its joiners), each counted once.
// One shows unless it begins with white space, a control, a format character (but for the signs
// written before a number), a character that Unicode calls default-ignorable, or a combining mark
// with nothing under it. All take UTF-8; a byte that begins no valid character shows as one.
namespace varnock::rules {

// Without the characters that show nothing at either end.
std::string_view ShownName(std::string_view name);

// How many of its characters show.
int ShownLength(std::string_view name);

// Without its control characters, wherever they are.
std::string WithoutControls(std::string_view text);

// The longest start of `text` that ends where a character ends and has at most `codePoints`.
std::string_view CutToCodePoints(std::string_view text, int codePoints);

}  // namespace varnock::rules
