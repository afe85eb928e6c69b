/*
 * Tries the number and timestamp helpers at their edges: ties, signs, the limits of int and values
 * on either side of the epoch.
 */
#include "foundation/util/Numbers.h"

#include <gmock/gmock.h>

#include <climits>

#include "foundation/util/Lists.h"
#include "foundation/util/Timestamps.h"

namespace varnock {
namespace {

TEST(Numbers, MedianSortsAndTruncatesTowardZero) {
  // Two middle values are averaged: 1.5 gives 1 and -1.5 gives -1. Adding INT_MAX to itself would
  // overflow an int, so the sum needs a wider type.
  std::pair<std::vector<int>, int> cases[] = {
      {{3, 1, 2}, 2}, {{2, 1}, 1}, {{-1, -2}, -1}, {{INT_MAX, INT_MAX}, INT_MAX}};
  // Median sorts the list it is given, so the cases cannot be const.
  for (auto& [list, median] : cases) {
    EXPECT_EQ(Util::Median(list), median);
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
  }
  std::vector<int> empty;
  EXPECT_THROW(Util::Median(empty), std::out_of_range);
}

TEST(Numbers, OnlyPrimesArePrime) {
  // 9, 25 and 49 are squares of primes, which a search ending just before the root would let
  // through. INT_MAX is prime, and the square of 46341, the first number past its root, no longer
  // fits an int.
  const int numbers[] = {INT_MIN, -3, 0, 1, 2, 3, 4, 9, 23, 25, 27, 49, INT_MAX};
  EXPECT_THAT(Util::FilterList(numbers, Orlo::Util::IsPrime),
              testing::ElementsAre(2, 3, 23, INT_MAX));
}

TEST(Numbers, OrloKnowsMoreKindsOfNumber) {
  EXPECT_TRUE(Util::IsNumber(2.5f));
  EXPECT_FALSE(Util::IsNumber(7U));
  EXPECT_TRUE(Orlo::Util::IsNumber(7U));
  EXPECT_FALSE(Orlo::Util::IsNumber(true));
  EXPECT_FALSE(Orlo::Util::IsNumber({}));
}

TEST(Numbers, AFasterThrowHasMoreCoins) {
  using namespace Orlo::Util;
  const struct {
    float speed;
    int coins, interval;
  } cases[] = {{23, 9, 11}, {24, 11, 9}, {25.9f, 11, 10}, {26, 13, 8}};
  // 24 and 25.9 share 11 coins, so the interval only grows, from 9 to 10; at 26 there are 13 coins
  // and it drops to 8.
  for (const auto& [speed, coins, interval] : cases) {
    EXPECT_EQ(GetNumCoins(speed), coins);
    EXPECT_EQ(GetIntervalLength(speed, 20, 10), interval);
  }
  EXPECT_EQ(GetTrajectoryCoordinate(20, 10, 20, 10), Vec2(20, 20));
}

TEST(Timestamps, TruncateTowardZero) {
  using namespace std::chrono;
  EXPECT_EQ(Util::FromUnixTimestamp(1'000'000'000),
            sys_days(2001y / September / 9) + 1h + 46min + 40s);
  EXPECT_EQ(Util::ToUnixTimestamp(Util::FromUnixTimestamp(0) + 1900ms), 1);
  // Rounding down would give -2 here.
  EXPECT_EQ(Util::ToUnixTimestamp(Util::FromUnixTimestamp(0) - 1900ms), -1);
}

}  // namespace
}  // namespace varnock
