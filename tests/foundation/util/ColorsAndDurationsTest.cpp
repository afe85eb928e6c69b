/*
 * Checks how colour codes are read, strictly by Util and leniently by Orlo::Util, and how a time
 * is split into days, hours, minutes and seconds.
 */
#include <gtest/gtest.h>
#include <array>

#include "foundation/util/Colors.h"
#include "foundation/util/Durations.h"

namespace varnock {
namespace {

TEST(Colors, AStrictCodeFailsWhereAnHtmlCodeFallsBackToWhite) {
  // Only the first six digits are read, so what follows them may be anything.
  EXPECT_EQ(Util::GetColorByCode("Ff8000ignored"), Color::Hex(0xff8000));
  EXPECT_EQ(Util::GetColorByCode(""), kWhite);
  // Three digits are doubled one by one, f80 to ff8800; a fourth pair is the alpha.
  EXPECT_EQ(Orlo::Util::GetColor("f80"), Color::Hex(0xff8800));
  EXPECT_EQ(Orlo::Util::GetColor("10203000"), Color::Hex(0x102030, 0));
  for (const char* code : {"12345", "#ff8000", "-12345", "12345g"}) {
    EXPECT_THROW(Util::GetColorByCode(code), std::invalid_argument) << code;
    EXPECT_EQ(Orlo::Util::GetColor(code), kWhite) << code;
  }
}

TEST(Durations, SplitsSecondsIntoDaysHoursMinutesAndSeconds) {
  using Split = std::array<int, 4>;
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit; a negative time counts as none.
  const std::pair<int, Split> cases[] = {
      {-1, {0, 0, 0, 0}}, {59, {0, 0, 0, 59}}, {3725, {0, 1, 2, 5}}, {90061, {1, 1, 1, 1}}};
  for (const auto& [time, expected] : cases) {
    // The nines show that every part is written, even where it is 0.
    Split split{9, 9, 9, 9};
    Orlo::Util::GetTimeComponents(time, split[0], split[1], split[2], split[3]);
    EXPECT_EQ(split, expected) << time;
  }

  Split split{9, 9, 9, 9};
  // 49 hours set the days to 2 and leave the other parts alone; 23 hours set nothing, so that 2 is
  // still there.
  for (const int hours : {49, 23}) {
    Orlo::Util::GetFormattedTime(std::chrono::hours(hours), split[0], split[1], split[2], split[3]);
    EXPECT_EQ(split, (Split{2, 9, 9, 9}));
  }
}

}  // namespace
}  // namespace varnock
