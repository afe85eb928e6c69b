#include "foundation/util/Hash.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>

#include "foundation/util/Lists.h"
#include "foundation/util/Text.h"

namespace varnock {
namespace {

const unsigned char* BytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string ToAscii(std::string_view utf8) {
  std::string ascii;
  for (const unsigned char byte : utf8) {
    const bool continuesCharacter = (byte & 0xc0) == 0x80;
    if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
  }
  return ascii;
}

std::string ToBase64(std::string_view bytes) {
  std::vector<unsigned char> text((bytes.size() + 2) / 3 * 4 + 1);
  const int length = EVP_EncodeBlock(text.data(), BytesOf(bytes), static_cast<int>(bytes.size()));
  return {text.begin(), text.begin() + length};
}

std::string FromBase64(std::string_view text) {
  if (text.empty()) return "";
  std::vector<unsigned char> bytes(text.size());
  const int padded = EVP_DecodeBlock(bytes.data(), BytesOf(text), static_cast<int>(text.size()));
  const int length = padded - text.ends_with('=') - text.ends_with("==");
  if (length < 0) throw std::invalid_argument("the text is not Base64");
  return {bytes.begin(), bytes.begin() + length};
}

std::string Util::SHA1Encode(std::string_view plainText) {
  const std::string ascii = ToAscii(plainText);
  std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
  SHA1(BytesOf(ascii), ascii.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

JsonValue Orlo::Util::NormalizeJSONValue(const JsonValue& val) {
  if (const JsonArrayPtr array = val.AsArray()) return Select(*array, NormalizeJSONValue);
  const JsonObjectPtr object = val.AsObject();
  if (!object) return val;

  std::vector<std::string> keys = Select(*object, &JsonObject::value_type::first);
  Sort(keys, GetComparisonAscending(ToLower));
  JsonObject sorted;
  for (const std::string& key : keys) sorted.Set(key, NormalizeJSONValue(object->At(key)));
  return sorted;
}

std::optional<std::string> Orlo::Util::SortAndGenerateHash(const JsonValue& val) {
  if (val.IsNull()) return std::nullopt;
  return SHA1Encode(NormalizeJSONValue(val).Dump());
}

}  // namespace varnock
