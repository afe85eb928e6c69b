#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/widgets/TextInput.h"

namespace varnock {

// In characters. The inputs enforce it.
inline constexpr size_t kLongestName = 13;

// What to tell the player about a name that will not do. Only the characters that show count.
std::optional<std::string> NameRefusal(std::string_view name);
// A typed name as it is checked and kept: without what shows nothing around it.
std::string TrimmedName(std::string_view typed);

// Shows the line with the message for two seconds.
Routine FlashMessage(Ref<Label> line, std::string message);
// Tells the player on `line` what is wrong with the input, and leaves the input selected for
// another try. The message goes with `host`.
void Refuse(Component& host, Ref<TextInput> input, Ref<Label> line, std::string message);

}  // namespace varnock
