/*
 * Covers the helpers for lists, maps, tuples and trees on plain values, without an engine. The
 * list tests share one small table of seats with a tie in it, so that the order of results shows
 * as well as their content. The map tests compare dumps, which also fix the order of keys, and the
 * shuffle tests depend on the seed they set.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "foundation/util/Lists.h"
#include "foundation/util/Maps.h"
#include "foundation/util/TreeNode.h"
#include "foundation/util/Tuple.h"

namespace varnock {
namespace {

using testing::ElementsAre;

struct Seat {
  std::string name;
  int score = 0;
};

// The two scores of 7 make a tie, which shows whether the first match wins and whether sorting
// keeps equal seats in order.
const std::vector<Seat> kSeats = {{"ab", 3}, {"c", 7}, {"ca", 7}};

TEST(Lists, SearchAndSelect) {
  const auto leads = [](const Seat& seat) { return seat.score == 7; };
  EXPECT_EQ(Util::Count(kSeats, leads), 2);
  EXPECT_EQ(Util::IndexOf(kSeats, leads), 1);
  EXPECT_EQ(Util::IndexOf(std::vector<Seat>(), leads), -1);
  EXPECT_EQ(Util::FirstOrDefault(kSeats, leads).value().name, "c");
  EXPECT_FALSE(Util::FirstOrDefault(std::vector<Seat>()));
  // The names run together as a, b, c, c, a; the first of each letter stays.
  EXPECT_THAT(Util::UniqueList(Util::SelectMany(kSeats, &Seat::name)), ElementsAre('a', 'b', 'c'));
}

TEST(Lists, OrderByAKeyAndTheFirstMaximumWins) {
  EXPECT_EQ(Util::MaxBy(kSeats, &Seat::score).name, "c");
  const auto reversed = Util::GetComparisonDescending(std::identity());
  // Under the reversed order the maximum is the lowest score, 3.
  EXPECT_EQ(Util::MaxBy(kSeats, &Seat::score, reversed).name, "ab");
  EXPECT_THROW(Util::MaxBy(std::vector<Seat>(), &Seat::score), std::invalid_argument);

  std::vector<Seat> seats = kSeats;
  Util::Sort(seats, Util::GetComparisonDescending(&Seat::score));
  EXPECT_THAT(Util::Select(seats, &Seat::name), ElementsAre("c", "ca", "ab"));
}

TEST(Shuffle, NeverRepeatsADealUnlessTheSeedDoes) {
  std::vector<int> deck(52);
  std::iota(deck.begin(), deck.end(), 0);
  Random::Seed(1);
  // Shuffle returns a new list and leaves `deck` alone. If it did not, the repeat at the end would
  // start from another order and differ despite the same seed.
  const std::vector<int> first = Util::Shuffle(deck);
  EXPECT_THAT(first, testing::UnorderedElementsAreArray(deck));

  constexpr std::size_t kDeals = 3000;
  std::set<std::vector<int>> deals;
  // The set drops duplicates, so its size proves that no two deals were equal. If just 65536
  // orders could come up, about 68 matching pairs would be expected among 3000 deals.
  for (std::size_t i = 0; i < kDeals; ++i) deals.insert(Util::Shuffle(deck));
  EXPECT_EQ(deals.size(), kDeals);

  Random::Seed(1);
  EXPECT_EQ(Util::Shuffle(deck), first);
}

TEST(Maps, Convert) {
  using Entries = std::vector<std::pair<JsonValue, std::string>>;
  // A comma at the very end is cut off, even one that belongs to the last value.
  EXPECT_EQ(Util::ConvertToString(Entries{{"a", "1"}, {"b", "2,"}}), "a:1,b:2");
  EXPECT_EQ(Util::ConvertToString(Entries{}), "");

  // Keys become text, so the number 2 and the text "2" are one key, and the first value given for
  // it stays.
  JsonObject map = Util::ConvertToGenericDictionary(Entries{{2, "5"}, {1, "6"}, {"2", "late"}});
  EXPECT_EQ(map.Dump(), R"({"2":"5","1":"6"})");
  EXPECT_EQ(Orlo::Util::ConvertStringObjectDictionaryToStringInt(map).at("1"), 6);
  map.Set("3", 2.5);
  // 2.5 is not a whole number, and it throws where it could have been cut to 2.
  EXPECT_THROW(Orlo::Util::ConvertStringObjectDictionaryToStringInt(map), JsonError);
}

TEST(Maps, AppendKeepsOwnValuesAndLeavesAnEmptyMapEmpty) {
  const JsonObject common{{"a", 1}, {"b", 2}};
  JsonObject own{{"b", 9}};
  JsonObject empty;
  DictionaryExtensions::Append(own, common);
  DictionaryExtensions::Append(empty, common);
  EXPECT_EQ(own.Dump(), R"({"b":9,"a":1})");
  EXPECT_TRUE(empty.empty());
}

TEST(Tuple, PrintsAndHashesEveryMember) {
  const auto tuple = Tuple<int, std::string, double, std::optional<int>>::Creat(1, "a", 2.5, {});
  // The absent optional prints as nothing, but its separator stays.
  EXPECT_EQ(tuple.ToString(), "1|a|2.5|");
  // Values that occur twice cancel out, so a hash of 0 does not mean an empty tuple.
  EXPECT_EQ((Tuple<int, int, int, int>(5, 9, 5, 9).GetHashCode()), 0U);
}

TEST(TreeNode, AWalkSkipsOnlyTheChildrenOfARefusedNode) {
  IMGUITreeView::TreeNode<char> root('r');
  // AddChild returns the new child, so chained calls go down the tree: c lies under a, two levels
  // below the root.
  EXPECT_EQ(root.AddChild('a').AddChild('c').Level(), 2);
  root.AddChild('b');
  const auto walk = [&](char refused) {
    std::string visited;
    // The visitor notes a node first and then says whether to go on below it. Refusing a therefore
    // still lists a, leaves out c and goes on to b.
    root.Traverse([&](char data) { return (visited += data).back() != refused; });
    return visited;
  };
  EXPECT_EQ(walk('-'), "racb");
  EXPECT_EQ(walk('a'), "rab");

  // Only direct children count, for finding and for removing, and c is a grandchild of the root.
  EXPECT_FALSE(root.HasChild('c'));
  EXPECT_FALSE(root.RemoveChild(root[0][0]));
  EXPECT_TRUE(root.RemoveChild(root[0]));
  EXPECT_EQ(walk('-'), "rb");
}

}  // namespace
}  // namespace varnock
