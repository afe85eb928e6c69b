/*
 * Makes login tokens from OpenSSL's random bytes, and SHA-256 digests, both written as lowercase
 * hexadecimal.
 */
#include "server/Secrets.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

#include "net/Wire.h"

namespace varnock::server {
namespace {

// Two hexadecimal digits each.
constexpr std::size_t kTokenBytes = 16;
static_assert(2 * kTokenBytes <= net::kLongestToken, "the game would not send such a token");

}  // namespace

std::string RandomToken() {
  std::array<unsigned char, kTokenBytes> bytes{};
  // Without this check a failure could hand out a token of zeros.
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no random bytes");
  // The format applies to each byte, and the padding keeps the length fixed: 10 becomes "0a".
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Digest(std::string_view text) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> bytes{};
  if (!SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), bytes.data())) {
    throw std::runtime_error("SHA-256 failed");
  }
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace varnock::server
