/*
 * Parses and writes JSON values and checks that kinds, key order and number precision survive,
 * that odd values still give valid text, and that bad input throws.
 */
#include "foundation/json/JsonValue.h"

#include <gtest/gtest.h>

#include <cmath>

namespace varnock {
namespace {

TEST(JsonValue, KeepsKindsAndKeyOrderThroughText) {
  // The big number is 2^53 + 1 below zero, which a double cannot hold, so it must stay an integer.
  const std::string text =
      R"({"z":1,"a":[true,null,2.5,"é\n"],"m":{"big":-9007199254740993},"e":{}})";
  const JsonValue doc = JsonValue::Parse(text);
  EXPECT_EQ(doc.Dump(), text);
  EXPECT_EQ(doc, JsonValue::Parse(text));
  EXPECT_NE(JsonValue::Parse("1"), JsonValue::Parse("1.0"));
  EXPECT_NE(JsonValue::Parse("1"), JsonValue("1"));
  // 2^64 - 1 does not fit a signed 64-bit integer but is still readable as about 1.8e19.
  EXPECT_GT(JsonValue::Parse("18446744073709551615").ToDouble(), 1e19);
}

TEST(JsonValue, AlwaysWritesTextThatCanBeReadBack) {
  // Floats are written with float precision, JSON has no NaN or infinity, and the cut UTF-8
  // sequence becomes a replacement character.
  const JsonValue awkward = JsonArray{0.1f, 1.0f / 3, NAN, HUGE_VAL, "cut \xE2\x82"};
  EXPECT_EQ(awkward.Dump(), "[0.1,0.3333333,null,null,\"cut \uFFFD\"]");
}

TEST(JsonValue, RefusesBrokenAndBottomlessText) {
  // Nesting this deep must end in an error instead of using up the stack.
  const std::string bottomless = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("{} x"),
                                  std::string("1e999"), bottomless}) {
    EXPECT_THROW(JsonValue::Parse(text), JsonError) << text.substr(0, 20);
  }
}

}  // namespace
}  // namespace varnock
