/*
 * These tests pin down the text helpers: chip amounts, title case, placeholders, file extensions,
 * pins, SHA-1 over text and over sorted JSON, and the input validators. Most of them run a table
 * of inputs through one function and compare the exact result. None of them needs the engine or a
 * fixture, so the tests share no state and can run in any order.
 */
#include "foundation/util/Text.h"

#include <gmock/gmock.h>

#include <climits>

#include "foundation/util/Chips.h"
#include "foundation/util/Hash.h"
#include "foundation/util/Validation.h"

namespace varnock {
namespace {

TEST(Chips, AreGroupedThenCountedInLakhsAndCrores) {
  // The unit is chosen before rounding, so 9,999,999 is 99.99999 lakh and reads "100 La", not "1
  // Cr". Two decimals are kept and exact ties go to the even digit: 1.125 gives 1.12 and 1.375
  // gives 1.38. Negative amounts stay grouped in thousands, even INT_MIN, whose positive
  // counterpart does not fit in an int.
  const std::pair<int, const char*> cases[] = {{0, "0"},
                                               {999, "999"},
                                               {1500, "1,500"},
                                               {99'999, "99,999"},
                                               {100'000, "1 La"},
                                               {150'000, "1.5 La"},
                                               {123'456, "1.23 La"},
                                               {112'500, "1.12 La"},
                                               {137'500, "1.38 La"},
                                               {9'999'999, "100 La"},
                                               {10'000'000, "1 Cr"},
                                               {25'000'000, "2.5 Cr"},
                                               {INT_MAX, "214.75 Cr"},
                                               {-100, "-100"},
                                               {INT_MIN, "-2,147,483,648"}};
  for (const auto& [chips, text] : cases) EXPECT_EQ(Util::GetChipInString(chips), text);
}

TEST(Text, TitleCaseChangesOnlyTheFirstCharacter) {
  // The first character may take several bytes, as é does. A lone lead byte must come back
  // unchanged.
  const std::pair<const char*, const char*> cases[] = {{"", ""},           {"a", "A"},
                                                       {"hEllo", "HEllo"}, {"élan é", "Élan é"},
                                                       {"7up", "7up"},     {"\xC3", "\xC3"}};
  for (const auto& [word, title] : cases) EXPECT_EQ(Util::ToTitleCase(word), title);
}

TEST(Text, PlaceholdersAndExtensions) {
  using namespace Orlo::Util;
  // Arguments are picked by index and may repeat; {2} has no argument here, so it stays as
  // written.
  EXPECT_EQ(GetFormattedLocalisedString("{1} {0} {1} {2}", JsonArray{"a", 2}), "2 a 2 {2}");
  // Inserted text is not scanned again, or the {0} inside the argument would be expanded too.
  EXPECT_EQ(GetFormattedLocalisedString("{0}{0}", "<{0}>"), "<{0}><{0}>");
  // Six arguments are refused even when the template uses none of them.
  EXPECT_THROW(GetFormattedLocalisedString("", JsonArray(6)), std::out_of_range);
  EXPECT_EQ(StripExtensions("a.tar.gz"), "a.tar");
  EXPECT_EQ(StripExtensions("plain"), "plain");
}

TEST(Text, PinsAreTheStartOfARandomUuid) {
  using Orlo::Util::PinGenerator;
  EXPECT_EQ(PinGenerator(1), "");
  EXPECT_EQ(PinGenerator(4).size(), 4U);
  // The groups add up to 12 + 1 + 3 + 1 + 15 = 32 digits, a version 4 UUID without its hyphens.
  // That is why 33 is out of range.
  EXPECT_THAT(PinGenerator(32),
              testing::MatchesRegex("[0-9a-f]{12}4[0-9a-f]{3}[89ab][0-9a-f]{15}"));
  EXPECT_NE(PinGenerator(32), PinGenerator(32));
  EXPECT_THROW(PinGenerator(33), std::out_of_range);
}

TEST(Hash, Sha1CountsEachForeignCharacterAsAQuestionMark) {
  EXPECT_EQ(Util::SHA1Encode("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Util::SHA1Encode(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  // ë takes two bytes and ♠ three in UTF-8, yet each becomes a single question mark.
  EXPECT_EQ(Util::SHA1Encode("Zoë ♠"), Util::SHA1Encode("Zo? ?"));
}

TEST(Hash, KeysAreSortedAtEveryDepthWhateverTheirCase) {
  const JsonValue doc = JsonValue::Parse(R"({"b":[2,{"y":1,"X":2}],"a":true,"C":"z","A":0})");
  // Byte order would put "A" and "C" before "a". Array elements keep their places, though the
  // object inside the array is sorted.
  const std::string sorted = R"({"a":true,"A":0,"b":[2,{"X":2,"y":1}],"C":"z"})";
  EXPECT_EQ(Orlo::Util::NormalizeJSONValue(doc).Dump(), sorted);
  EXPECT_EQ(Orlo::Util::SortAndGenerateHash(doc), Util::SHA1Encode(sorted));
  EXPECT_FALSE(Orlo::Util::SortAndGenerateHash(nullptr));
}

TEST(Validation, AcceptsAndRefuses) {
  using namespace Orlo::Util;
  const struct {
    bool (*check)(std::string_view);
    std::vector<std::string> good, bad;
  } cases[] = {{IsNameValid, {"O'Neil"}, {"", "R2", "A B", "Zoë", "A\n"}},
               {IsPlayerNameValid, {"R2'd2"}, {"", "R 2"}},
               {IsNumberValid, {"0", std::string(200'000, '7')}, {"", "-1", "1.5"}},
               {IsMobileNumberValid, {"0123456789"}, {"012345678", "01234567890", "+0123456789"}},
               {IsEmailValid,
                {"a@b.c", "write to A.b+c@x-y.example.org today", "@@ x@@y {@a.b"},
                {"", "a@b", "@b.c", "a.@b.c", "a@b.", "a@-b.c", "a@b-.c", "a@b..c", "a@b c.d"}}};
  for (const auto& [check, good, bad] : cases) {
    for (const std::string& text : good) EXPECT_TRUE(check(text)) << text;
    for (const std::string& text : bad) EXPECT_FALSE(check(text)) << text;
  }
  // The term is a regular expression matched without regard to case: the dot stands for the "a" of
  // "Spades".
  EXPECT_TRUE(ContainsTerm("Ace of Spades", "sp.DES$"));
  EXPECT_FALSE(ContainsTerm("Ace of Spades", "^of"));
  EXPECT_ANY_THROW(ContainsTerm("Ace", "("));
}

}  // namespace
}  // namespace varnock
