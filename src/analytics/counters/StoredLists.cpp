// The two counters that are JSON texts: the sessions of each day, and the games played.

#include <fmt/chrono.h>

#include <algorithm>
#include <limits>
#include <span>

#include "analytics/counters/AnalyticsParameterTracking.h"
#include "engine/Errors.h"
#include "foundation/storage/LocalStorage.h"
#include "foundation/util/Lists.h"
#include "foundation/util/ParseNumber.h"
#include "foundation/util/Text.h"

namespace varnock::Kestrune::Analytics::AnalyticsParameterTracking {
namespace {

// The stored text looks like {"sess_map":[{"2024-03-01":2},{"2024-03-04":1}]}, oldest day first.
constexpr char kSessionMapRoot[] = "sess_map";
// Both limits count entries, and a day without a session has none.
constexpr std::size_t kDaysKept = 120;
constexpr std::size_t kRecentDays = 7;

// The day is taken in UTC, so a session's date does not depend on the device's time zone.
std::string ShortDate(UnixSeconds stamp) { return fmt::format("{:%Y-%m-%d}", fmt::gmtime(stamp)); }

Date ParseShortDate(const std::string& text) {
  using namespace std::chrono;
  // An unreadable month or day becomes 0, which date.ok() refuses below.
  const auto fields = Util::Select(Split(text, '-'), [](const std::string& field) {
    return ParseNumber<std::uint16_t>(field).value_or(0);
  });
  if (fields.size() == 3) {
    const year_month_day date{year(fields[0]), month(fields[1]), day(fields[2])};
    // Also refuses days that the month lacks, such as 2023-02-30.
    if (date.ok()) return sys_days(date);
  }
  throw JsonError("not a date: " + text);
}

// The array under the text's one key, element by element. Any damage empties the whole list.
template <class Element>
std::vector<Element> ReadList(const std::string& text, const char* rootKey,
                              Element (*readElement)(const JsonValue&)) {
  std::vector<Element> list;
  // Empty text is not damage: it gives an empty list and raises no error.
  if (text.empty()) return list;
  Errors::Catch(fmt::format("counter {}", rootKey), [&] {
    const JsonObjectPtr root = JsonValue::Parse(text).AsObject();
    const JsonArrayPtr elements = root ? root->Get(rootKey).AsArray() : nullptr;
    if (!elements) throw JsonError("holds no list");
    // Assigned only after each element has been read, so a throw from readElement leaves the list
    // empty, not half filled.
    list = Util::Select(*elements, readElement);
  });
  return list;
}

DaySessions ReadDay(const JsonValue& entry) {
  const JsonObjectPtr day = entry.AsObject();
  if (!day || day->size() != 1) throw JsonError("an entry is not one day");
  const auto& [date, count] = *day->begin();
  // Called only for its throw: a bad date is caught here, so later code can parse the dates in the
  // list again.
  ParseShortDate(date);
  return {date, count.ToInt()};
}

JsonValue DayEntry(const DaySessions& day) { return JsonObject{{day.date, day.count}}; }

std::string ReadGame(const JsonValue& entry) { return entry.ToString(); }

// Adds in 64 bits and clamps to 0 and above: 2147483647 + 1 stays 2147483647, and -5 + 1 gives 0.
int SaturatedSum(int a, int b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, 0, Limits::max()));
}

}  // namespace

std::string getDateSessMappingStr(Product product) {
  return LocalStorage::GetLocalStorage(product).GetStringOrDefault(kTotalSess_l7_Key);
}

std::vector<DaySessions> getLastSessionMappingArr(Product product) {
  auto days = ReadList(getDateSessMappingStr(product), kSessionMapRoot, ReadDay);
  // Trims the copy just read; the stored text shrinks when IncrementSessionCount next writes it.
  PurgeOldSessionMapping(days);
  return days;
}

void PurgeOldSessionMapping(std::vector<DaySessions>& days) {
  // The newest entries are at the back, so 121 entries lose the first one. Without the size check,
  // end() - kDaysKept would point before the beginning of a shorter list.
  if (days.size() > kDaysKept) days.erase(days.begin(), days.end() - kDaysKept);
}

void IncrementSessionCount(Product product) {
  updateTotalSess(product, 1);
  setTotalRoundsInSess(product, 0);

  std::vector<DaySessions> days = getLastSessionMappingArr(product);
  // The session is booked on the date of the stored stamp, not of the clock, so a caller that
  // moves the stamp must do so before this call.
  const std::string today = ShortDate(getLastSessTimeStamp(product));
  // Comparing the last entry is enough while the stamps move forward. A new day starts at 0
  // because the step below counts the session itself.
  if (days.empty() || days.back().date != today) {
    days.push_back({today, 0});
    updateDaysPlayed(product, 1);
  }
  days.back().count = SaturatedSum(days.back().count, 1);

  const JsonObject map{{kSessionMapRoot, Util::Select(days, DayEntry)}};
  LocalStorage::GetLocalStorage(product).SetString(kTotalSess_l7_Key, map.Dump());
}

int getTotal_lk_7d_sess(Product product) {
  const std::vector<DaySessions> days = getLastSessionMappingArr(product);
  if (days.empty()) return 1;
  int sessions = 0;
  // Taking the smaller size matters, as last() must not ask for more entries than there are. With
  // counts 1, 2 and 3 the result is 6.
  for (const DaySessions& day : std::span(days).last(std::min(days.size(), kRecentDays))) {
    sessions = SaturatedSum(sessions, day.count);
  }
  return sessions;
}

// Gives the entry before the newest: for 2024-03-01 and 2024-03-04 it is 2024-03-01. A single
// entry stands for itself.
std::string getPrevDatePlayedString(Product product) {
  std::vector<DaySessions> days = getLastSessionMappingArr(product);
  if (days.empty()) return ShortDate(getLastSessTimeStamp(product));
  if (days.size() > 1) days.pop_back();
  return days.back().date;
}

Date getPrevPlayedDate(Product product) { return ParseShortDate(getPrevDatePlayedString(product)); }

std::string GamesPlayedJSON() {
  return LocalStorage::Instance().GetStringOrDefault(kGamesPlayed_Key);
}

void GamesPlayedJSON(std::string_view text) {
  LocalStorage::Instance().SetString(kGamesPlayed_Key, text);
}

std::vector<std::string> GamesPlayedArr() {
  // The same key names the text in the store and the list inside it, so AddGame must write under
  // both.
  return ReadList(GamesPlayedJSON(), kGamesPlayed_Key, ReadGame);
}

int GamesPlayed() { return static_cast<int>(GamesPlayedArr().size()); }

void AddGame(const std::string& game) {
  std::vector<std::string> games = GamesPlayedArr();
  // A known game keeps its place. The text is written either way, so a damaged one is replaced by
  // a list of this game alone.
  if (!Util::Contains(games, game)) games.push_back(game);
  GamesPlayedJSON(JsonObject{{kGamesPlayed_Key, JsonArray(games.begin(), games.end())}}.Dump());
}

}  // namespace varnock::Kestrune::Analytics::AnalyticsParameterTracking
