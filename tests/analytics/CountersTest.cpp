/*
 * Checks the stored counters and the segments worked out from them: sessions per day, player age,
 * behaviour, spending and time played. Most tests write the stamps and counters by hand and move
 * the clock, so that a boundary can be hit exactly. Those that call Launch also check how event
 * parameter names lead to the counters of the game or of the platform.
 */
#include "analytics/AnalyticsTest.h"

namespace varnock::test {
namespace {

class CountersTest : public AnalyticsTest {
 protected:
  // Stands in for a launch: the clock and the stamp of the last session are moved to noon of the
  // same day before the session is counted.
  void StartSessionOnDay(int day) {
    clock->SetUtc(static_cast<double>(kNoon + day * kDay));
    Counters::LastSessTimeStamp(kNoon + day * kDay);
    Counters::IncrementSessionCount(kPlatform);
  }

  static JsonValue Value(const char* name, const char* product = kGame) {
    return Kestrune::EventParameterMapping::GetParameterValue(product, name);
  }
};

TEST_F(CountersTest, SessionMapCoversTheDaysThatHadSessions) {
  // With no session counted yet the answer is 1, not 0.
  EXPECT_EQ(Counters::TotalSess_L_7(), 1);
  for (const int day : {0, 0, 20}) StartSessionOnDay(day);
  // The window holds days that had sessions, not calendar days: two sessions on day 0 and one on
  // day 20 make 3, though 20 days lie between them.
  EXPECT_EQ(Counters::TotalSess_L_7(), 3);
  EXPECT_EQ(Counters::getPrevDatePlayedString(kPlatform), "2025-01-15");

  // Day 0 and days 20 to 139 make 121 days played. The map keeps the latest 120, so day 0 drops
  // out and the first entry is day 20, 2025-02-04. The last seven entries hold one session each,
  // which makes 7.
  for (int day = 21; day < 140; ++day) StartSessionOnDay(day);
  EXPECT_EQ(Counters::DaysPlayed(), 121);
  EXPECT_EQ(Counters::TotalSess_L_7(), 7);
  const auto days = Counters::getLastSessionMappingArr(kPlatform);
  ASSERT_EQ(days.size(), 120);
  EXPECT_EQ(days.front().date, "2025-02-04");
}

TEST_F(CountersTest, AgeRoundsHalfDaysToEven) {
  // The age is the rounded number of days plus one. 2.5 rounds to the even 2 and gives 3, while
  // 3.5 rounds to the even 4 and gives 5. Age 7 is the last of the first segment and age 30 the
  // last of the second.
  const struct {
    double days;
    int age;
    const char* segment;
  } cases[] = {{0, 1, "new_player"},    {2.5, 3, "new_player"},   {3.5, 5, "new_player"},
               {6, 7, "new_player"},    {7, 8, "mid_age_player"}, {29, 30, "mid_age_player"},
               {30, 31, "elder_player"}};
  Counters::FirstLaunchTimeStamp(kNoon);
  for (const auto& [days, age, segment] : cases) {
    clock->SetUtc(kNoon + days * kDay);
    EXPECT_EQ(Counters::PlayerAge(), age) << days;
    EXPECT_EQ(Counters::SegAge(), segment) << days;
  }
}

TEST_F(CountersTest, ABreakOfMoreThanTwoWeeksMakesAReturningUser) {
  Counters::FirstLaunchTimeStamp(kNoon);
  // A break runs from the midnight that began the previous day played.
  for (const auto& [day, segment] : {std::pair(0, "nu"), {13, "cu"}, {27, "ru"}}) {
    // Day 13 at noon is 13.5 days after the midnight of day 0, which is still within two weeks.
    // Day 27 is 14.5 days after the midnight of day 13, which is past them. The cases build on one
    // another, so their order matters.
    StartSessionOnDay(day);
    EXPECT_EQ(Counters::SegBeh(), segment) << day;
  }
}

TEST_F(CountersTest, SpendingDecidesTheMonetisationSegment) {
  // Both limits belong to the lower segment: 5 is still a minnow and 100 still a dolphin.
  const std::pair<float, const char*> cases[] = {
      {0, "non-payer"}, {5, "minnow"}, {5.01f, "dolphin"}, {100, "dolphin"}, {100.5f, "whale"}};
  for (const auto& [spent, segment] : cases) {
    // This sets the amount and does not add to it. If it added, the fourth case would come to
    // 110.01 and be a whale.
    Counters::IAPLTV(spent);
    EXPECT_EQ(Counters::SegMonet(), segment) << spent;
    EXPECT_EQ(Counters::PayerStatus(), spent > 0 ? "payer" : "non-payer");
  }
}

TEST_F(CountersTest, AClockSetBackTakesNoTimeOffTheTotal) {
  Launch();
  clock->SetUtc(kNoon + 50);
  Tracker::TriggerAppInForeground(kGame, false);
  // The clock now stands 86450 seconds before the last reading. That difference must not be taken
  // off the 50 seconds already counted.
  clock->SetUtc(kNoon - kDay);
  Tracker::TriggerAppInForeground(kGame, false);
  EXPECT_EQ(Counters::getTotalTime(kGame), 50);
}

TEST_F(CountersTest, ParameterNamesReadTheProductsOrThePlatformsCounters) {
  Launch();
  // The two products get different values, so that a name that reads the wrong store shows up: 3
  // rounds for the game against 8 for the platform.
  Counters::setTotalRoundsInSess(kGame, 3);
  Counters::TotalRoundsInSess(8);
  Counters::setIncentAdViews(kGame, 4);
  Counters::OffersDone(2);
  clock->Advance(90);

  // The space at the end of the first name is part of it; without the space the lookup gives null.
  // A name that is not known, or whose value has not been set, gives null as well, and case
  // counts, as "AGE" shows.
  const JsonObject expected{{"rounds_in_session ", 3},
                            {"rounds_in_session", nullptr},
                            {"kest_session_total_rounds", 8},
                            {"inter_ad_views", 4},
                            {"kest_inter_ad_views", 0},
                            {"offer_dones", 0},
                            {"kest_offer_dones", 2},
                            {"time_in_session", 90},
                            {"kest_total_time", 90},
                            {"last_session_date", "2025-01-15T12:00:00"},
                            {"app_code", "kt_varnock"},
                            {"kest_games_played", 1},
                            {"kest_seg_install_type", nullptr},
                            {"sess_src", nullptr},
                            {"wallet_sc", nullptr},
                            {"AGE", nullptr}};
  for (const auto& [name, value] : expected) {
    EXPECT_EQ(Value(name.c_str()).Dump(), value.Dump()) << name;
  }
  EXPECT_EQ(Value("app_code", kPlatform), JsonValue("kest"));
}

TEST_F(CountersTest, TheAdvertisingIdIsAParameterOnceItHasArrived) {
  // The fake is put in place before Launch. The id is not there straight after the launch and
  // arrives with the next step, so until then the parameter is null.
  const auto& device = UseFake<FakeDevice>(platform::Get().device);
  Launch();
  EXPECT_TRUE(Value("kest_user_ad_id").IsNull());
  Step();
  EXPECT_EQ(Value("kest_user_ad_id"), JsonValue(device.advertisingId));
}

}  // namespace
}  // namespace varnock::test
