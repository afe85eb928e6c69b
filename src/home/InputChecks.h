#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/widgets/Widget.h"

namespace varnock {

// In characters. The inputs enforce it.
inline constexpr size_t kLongestName = 13;

// What to tell the player about a name that will not do.
std::optional<std::string> NameRefusal(std::string_view name);

// Shows the line with the message for two seconds.
Routine FlashMessage(Ref<Label> line, std::string message);

}  // namespace varnock
