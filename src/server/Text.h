#pragma once

#include <string>
#include <string_view>

// Both take valid UTF-8, which is all that the wire lets in.
namespace varnock::server {

// Both cut only where what a reader sees as one character ends, so that no accent, flag or emoji
// is split.
// Without control characters and without what shows nothing at either end, cut to 20 code points:
// empty for a name that shows nothing.
std::string CleanName(std::string_view name);
// Cut to 200 code points: empty for a line that shows nothing.
std::string CutChat(std::string_view text);

}  // namespace varnock::server
