#pragma once

#include <string>
#include <string_view>

// Both take valid UTF-8, which is all that the wire lets in.
namespace varnock::server {

// The first 20 characters that are not control characters, without what shows nothing at either
// end: empty for a name that shows nothing.
std::string CleanName(std::string_view name);
// The first 200 characters.
std::string CutChat(std::string_view text);

}  // namespace varnock::server
