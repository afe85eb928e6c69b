/*
 * Checks the one-line JSON format in both directions, and the getters that read typed values out
 * of a decoded object. Two helpers build inputs of an exact depth or length, so each limit is
 * tried both at its last accepted value and one beyond.
 */
#include "net/Wire.h"

#include <gtest/gtest.h>

namespace varnock::net {
namespace {

// The outer object counts as a level, so Nested(3) is {"a":[[]]}. Needs at least 1, or the
// subtraction wraps.
std::string Nested(std::size_t levels) {
  return R"({"a":)" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
}

// The text around the filler takes 8 bytes, so OfLength(10) holds two x's. Needs at least 8.
std::string OfLength(std::size_t bytes) {
  return R"({"a":")" + std::string(bytes - 8, 'x') + "\"}";
}

TEST(Wire, KeepsTypesAndKeyOrderOnOneLine) {
  const Object object{{"z", -1},
                      {"flag", true},
                      {"score", 2.1},
                      {"text", "é \"q\"\n"},
                      {"list", Array{1, Object{{"k", "v"}}, Array{}}}};
  const std::string line = Encode(object);
  EXPECT_EQ(line, R"({"z":-1,"flag":true,"score":2.1,"text":"é \"q\"\n","list":[1,{"k":"v"},[]]})");
  EXPECT_EQ(Decode(line), object);
  // A byte that is not UTF-8 is replaced on encoding, whereas Decode refuses it, as the next test
  // shows.
  EXPECT_EQ(Decode(Encode(Object{{"t", "a\xff"}})).GetString("t"), "a\uFFFD");
}

TEST(Wire, RefusesWhatBreaksTheFormat) {
  // The explicit length of 4 keeps the zero byte and the x after it; as a plain C string the text
  // would end at a valid {}.
  const std::string lines[] = {"",
                               "[]",
                               "7",
                               "{",
                               "{}{}",
                               "{\"a\":\"\xff\"}",
                               R"({"a":1e999})",
                               std::string("{}\0x", 4),
                               Nested(kMaxDepth + 1),
                               OfLength(kMaxLineBytes + 1)};
  for (const auto& line : lines) EXPECT_THROW(Decode(line), BadData) << line.substr(0, 40);
  EXPECT_NO_THROW(Decode(Nested(kMaxDepth)));
  EXPECT_NO_THROW(Decode(OfLength(kMaxLineBytes)));
}

TEST(Object, GettersCheckPresenceTypeAndRange) {
  const Object object =
      Decode(R"({"n":3,"s":"3","none":null,"big":2147483648,"huge":18446744073709551615})");
  EXPECT_EQ(object.GetInt("n"), 3);
  EXPECT_EQ(object.GetDouble("n"), 3.0);
  // The value of "big" is one more than a 32-bit int can hold, and "huge" is the greatest unsigned
  // 64-bit number.
  for (const char* key : {"s", "none", "big", "huge", "absent"}) {
    EXPECT_THROW(object.GetInt(key), BadData) << key;
  }
  EXPECT_EQ(object.FindInt("absent"), std::nullopt);
  EXPECT_EQ(object.FindString("none"), std::nullopt);
  // The Find getters give nothing for an absent key or a null, but a value of the wrong type still
  // throws.
  EXPECT_THROW(object.FindInt("s"), BadData);
}

}  // namespace
}  // namespace varnock::net
