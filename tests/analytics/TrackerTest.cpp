/*
 * Follows whole runs of the game through the tracker: launches, time in the background, rounds and
 * damaged saves. Each test moves the clock, calls Launch, Focus or a Log method, and then compares
 * both the order of the events and the counters in the two stores, one for the game and one for
 * the platform. Launch can be called again within a test to play a later run on the same saves.
 * Events are taken in portions, since TakeEvents empties the log.
 */
#include "analytics/AnalyticsTest.h"

namespace varnock::test {
namespace {

using TrackerTest = AnalyticsTest;
using testing::IsEmpty;

// One adult and three bots, so the events must report 4 players in total; the count of underage
// players is left at 0.
const RoundReport kRound{.roundId = "r1",
                         .roundMode = "vs_computer",
                         .roundStartType = "new",
                         .round_adult_players = 1,
                         .round_bot_players = 3};

TEST_F(TrackerTest, FirstLaunchReportsTheInstallAndFillsBothStores) {
  Launch();

  // The order is part of the check: the install comes before the retention event, and the
  // platform's session opens before the game's.
  EXPECT_EQ(TakeEvents(), (Names{"first_launch", "player_retained", "session_start kest", "ftue 1",
                                 "session_start kt_varnock"}));
  JsonObject expected{
      {"first_launch", kNoon},   {"prev_sess_date", kNoon},
      {"last_sess_date", kNoon}, {"game_start_dt", kNoon},
      {"total_sess", 1},         {"rounds_in_session", 0},
      {"days_played", 1},        {"total_lk_7d_sess", R"({"sess_map":[{"2025-01-15":1}]})"}};
  // The whole store is compared, so a key too many fails as well as a wrong value.
  EXPECT_EQ(Store(kGame).GetSerializedData(), expected);
  // From here on the expected data is the platform's, which holds the same counters and two keys
  // of its own.
  expected.Set("install_date", kNoon);
  expected.Set("games_played", R"({"games_played":["Varnock"]})");
  EXPECT_EQ(Store(kPlatform).GetSerializedData(), expected);
}

TEST_F(TrackerTest, LaterLaunchEndsTheEarlierRunsSessionsFirst) {
  Launch();
  // Leaving the foreground without coming back is how the earlier run ends, so its sessions are
  // still open when the next launch begins.
  Focus(false);
  ForgetCalls();
  clock->SetUtc(kNoon + kDay);
  Launch();

  // Each product closes its old session before it opens the new one, and the platform goes through
  // all its steps before the game does.
  EXPECT_EQ(TakeEvents(),
            (Names{"session_end kest", "d1_retained", "player_retained", "session_start kest",
                   "session_end kt_varnock", "session_start kt_varnock"}));
  for (const char* product : {kGame, kPlatform}) {
    EXPECT_EQ(Store(product).GetLong("first_launch"), kNoon);
    EXPECT_EQ(Store(product).GetLong("game_start_dt"), kNoon + kDay);
    EXPECT_EQ(Store(product).GetInt("total_sess"), 2);
    EXPECT_EQ(Store(product).GetInt("days_played"), 2);
  }
  // The same game launched twice is still one game played.
  EXPECT_EQ(Counters::GamesPlayed(), 1);

  Tracker::TriggerAppInForeground(kGame, true);
  EXPECT_THAT(TakeEvents(), IsEmpty()) << "the earlier run's background stamp is gone";
}

TEST_F(TrackerTest, TwoMinutesInTheBackgroundStartANewSession) {
  Launch();
  Tracker::LogRoundStarted(kGame, kRound);
  ForgetCalls();
  // The clock is set before each change of focus, so that leaving and returning carry exact
  // stamps.
  const auto stayAway = [&](std::int64_t from, std::int64_t seconds) {
    clock->SetUtc(static_cast<double>(from));
    Focus(false);
    clock->SetUtc(static_cast<double>(from + seconds));
    Focus(true);
  };

  // 119 seconds is one short of the limit, so the session goes on: no event, and the round count
  // stays at 1.
  stayAway(kNoon + 30, 119);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  EXPECT_EQ(Store(kPlatform).GetLong("timestamp_app_in_bg"), kNoon + 30);
  EXPECT_EQ(Store(kGame).GetLong("total_time"), 30);
  EXPECT_EQ(Store(kGame).GetInt("rounds_in_session"), 1);

  // Exactly 120 seconds is enough for a new session. Both old sessions end before a new one
  // starts.
  stayAway(kNoon + 200, 120);
  EXPECT_EQ(TakeEvents(), (Names{"session_end kt_varnock", "session_end kest", "session_start kest",
                                 "session_start kt_varnock"}));
  for (const char* product : {kGame, kPlatform}) {
    const LocalStorage& store = Store(product);
    // The session ran from noon to the second leaving, so the total is 200. The 119 seconds of the
    // short absence count as part of it; time in the foreground alone would be 30 + 51 = 81.
    EXPECT_EQ(store.GetLong("total_time"), 200);
    // This is the moment when the app was left, at 200, and not the start of the session before.
    // The new session starts on the return, at 200 + 120 = 320.
    EXPECT_EQ(store.GetLong("prev_sess_date"), kNoon + 200);
    EXPECT_EQ(store.GetLong("last_sess_date"), kNoon + 320);
    EXPECT_EQ(store.GetInt("total_sess"), 2);
    EXPECT_EQ(store.GetInt("days_played"), 1);
    EXPECT_EQ(store.GetInt("rounds_in_session"), 0);
    EXPECT_EQ(store.GetString("total_lk_7d_sess"), R"({"sess_map":[{"2025-01-15":2}]})");
    EXPECT_TRUE(store.HasKey("hash_key"));
  }
}

TEST_F(TrackerTest, EachLaunchReportsItsRetentionBand) {
  // A band lasts until the day on which the next begins: day 6 still reports d3 and day 29 still
  // d14. Day -1 is a clock set back to before the first launch and reports no band.
  const struct {
    int days;
    const char* band;
  } cases[] = {{-1, nullptr},        {0, nullptr},         {1, "d1_retained"},
               {2, "d1_retained"},   {3, "d3_retained"},   {6, "d3_retained"},
               {7, "d7_retained"},   {13, "d7_retained"},  {14, "d14_retained"},
               {29, "d14_retained"}, {30, "d30_retained"}, {400, "d30_retained"}};
  // All the later launches use the saves of this one, so the days of each case are counted from
  // here.
  Launch();
  for (const auto& [days, band] : cases) {
    ForgetCalls();
    clock->SetUtc(static_cast<double>(kNoon + days * kDay));
    Launch();

    Names events = TakeEvents();
    // Each new launch also ends and starts sessions; these are left out so that just the retention
    // events are compared.
    std::erase_if(events, [](const std::string& event) { return event.starts_with("session"); });
    const Names expected = band ? Names{band, "player_retained"} : Names{"player_retained"};
    EXPECT_EQ(events, expected) << days;
  }
}

TEST_F(TrackerTest, OnlyTheFirstRoundOfEachOfTwoGamesIsAFirstTimeStep) {
  Launch();
  ForgetCalls();
  // One round is started but ended twice, first won and then abandoned, because the two endings
  // lead to different first-time steps.
  const auto play = [](const char* product) {
    Tracker::LogRoundStarted(product, kRound);
    Tracker::LogRoundEnded(product, kRound, {.round_result = "won"});
    Tracker::LogRoundEnded(product, kRound, {.round_result = "abandoned"});
    return TakeEvents();
  };

  EXPECT_EQ(play(kGame), (Names{"round_starting", "round_started", "ftue 8", "game_played",
                                "round_end", "ftue 9", "round_end", "ftue 10"}));
  for (const char* product : {kGame, kPlatform}) {
    // The second ending does not count as another round.
    EXPECT_EQ(Store(product).GetInt("total_rounds"), 1);
    EXPECT_EQ(Store(product).GetInt("rounds_in_session"), 1);
  }
  const Names plainRound{"round_starting", "round_started", "round_end", "round_end"};
  EXPECT_EQ(play(kGame), plainRound);

  // The platform's total is put back to 1 after the two plays above. Ostrello's first round is
  // then the second on the platform, which gives steps 14 to 16 in place of 8 to 10 and no
  // game_played.
  Counters::TotalRounds(1);
  Launch("Ostrello");
  ForgetCalls();
  EXPECT_EQ(play("Ostrello"), (Names{"round_starting", "round_started", "ftue 14", "round_end",
                                     "ftue 15", "round_end", "ftue 16"}));
  EXPECT_EQ(play("Ostrello"), plainRound);
}

TEST_F(TrackerTest, RoundEventsCarryOnlyWhatWasGiven) {
  // With an empty document no configured value can join the event, so what arrives is what the
  // tracker itself passed on.
  Override(kGameDocument, "{}");
  Launch();

  Tracker::LogRoundStarted(kGame, kRound);
  Json expected = Json::parse(R"({"round_adult_players": 1, "round_underage_players": 0,
      "round_bot_players": 3, "round_total_players": 4, "round_mode": "vs_computer",
      "round_start_type": "new", "level_first_play": false, "round_id": "r1"})");
  EXPECT_EQ(ParametersOf("round_starting"), expected);

  RoundReport round = kRound;
  round.premCurrSpentAmt = 5;
  round.level = "2";
  Tracker::LogRoundStarted(kGame, round, 3);
  // These three had no value in the first round and were absent from its event, not sent as null
  // or 0.
  expected.update(Json{{"pc", 5}, {"level", "2"}, {"loading_delay", 3}});
  EXPECT_EQ(ParametersOf("round_starting"), expected);

  // The additional parameters may add a name but not replace one of the report's own: "tricks" is
  // sent, and "r1" wins over "stale". The star and the xp value were not given and go out as 0.
  Tracker::LogRoundEnded(kGame, round,
                         {.round_result = "lost",
                          .roundScore = 7,
                          .additionalParams = {{"round_id", "stale"}, {"tricks", 2}}});
  EXPECT_EQ(ParametersOf("round_end"), Json::parse(R"({"round_id": "r1", "tricks": 2,
      "round_adult_players": 1, "round_underage_players": 0, "round_bot_players": 3,
      "round_total_players": 4, "round_mode": "vs_computer", "round_start_type": "new",
      "level_first_play": false, "round_result": "lost", "round_score": 7, "round_star": 0,
      "xp_value": 0, "pc": 5, "level": "2"})"));
}

TEST_F(TrackerTest, DamagedCountersAreReportedAndRepaired) {
  // Each store gets a different kind of damage before the first launch: text where a number
  // belongs, a day that is no date, numbers at the ends of their ranges and JSON that breaks off.
  Store(kGame).SetString("total_sess", "many");
  Store(kGame).SetString("total_lk_7d_sess", R"({"sess_map":[{"yesterday":1}]})");
  Store(kGame).SetInt("total_rounds", INT_MAX);
  Store(kPlatform).SetLong("install_date", INT64_MIN);
  Store(kPlatform).SetString("games_played", "[");
  Launch();
  const Names errors = TakeErrors();
  for (const char* counter : {"total_sess", "sess_map", "install_date", "games_played"}) {
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(counter)));
  }

  Tracker::LogRoundStarted(kGame, kRound);
  EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"session_start kt_varnock", "game_played"}));
  // The unreadable "many" counts as 0, so this launch makes it 1.
  EXPECT_EQ(Counters::getTotalSessions(kGame), 1);
  // One more round must not overflow the counter: it stays at the highest value.
  EXPECT_EQ(Counters::getTotalRounds(kGame), INT_MAX);
  // The entry that was no date is gone, and today's session stands in its place.
  EXPECT_EQ(Counters::getDateSessMappingStr(kGame), R"({"sess_map":[{"2025-01-15":1}]})");
}

}  // namespace
}  // namespace varnock::test
