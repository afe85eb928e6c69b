#pragma once

#include <string_view>

// A player's name is judged by what it shows. White space of every kind and the characters that
// draw nothing (controls, soft hyphen, zero-width and direction marks, invisible operators, byte
// order mark) show nothing. Both take UTF-8; a byte that begins no valid character shows as one.
namespace varnock::rules {

// Without what shows nothing at either end.
std::string_view ShownName(std::string_view name);

// How many of its characters show.
int ShownLength(std::string_view name);

}  // namespace varnock::rules
