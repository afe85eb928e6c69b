#pragma once

#include <string>
#include <string_view>

namespace varnock::server {

// 32 hexadecimal digits that cannot be guessed, whatever the server's seed.
std::string RandomToken();
// SHA-256, in hexadecimal.
std::string Digest(std::string_view text);

}  // namespace varnock::server
