#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "net/Object.h"

namespace varnock::net {

inline constexpr std::size_t kMaxLineBytes = std::size_t{64} * 1024;
// Of a peer that has not signed in: room for a login, and little more.
inline constexpr std::size_t kMaxStrangerLineBytes = std::size_t{4} * 1024;
// Of a login's token. The server issues 32 characters. A login with a token this long, each byte
// escaped in JSON at worst as 6, leaves a quarter of a stranger's line for the rest, so a longer
// token was never issued, and a login that holds one may be too long to be read.
inline constexpr std::size_t kLongestToken = kMaxStrangerLineBytes / 8;
inline constexpr std::size_t kMaxDepth = 32;
inline constexpr int kDefaultPort = 9933;

inline constexpr std::string_view kPingLine = R"({"op":"ping"})";
inline constexpr std::string_view kPongLine = R"({"event":"pong"})";

// One line of JSON, without its line break. Bytes that are not UTF-8 become U+FFFD.
std::string Encode(const Object& object);
std::string Encode(const Value& value);

// Throws BadData unless `line` is one JSON object within the limits above.
Object Decode(std::string_view line);

}  // namespace varnock::net
