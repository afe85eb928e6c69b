#include <gtest/gtest.h>

#include <map>

#include "rules/CardEngineTeenPatti.h"
#include "rules/Showdown.h"
#include "support/Cards.h"

namespace varnock::rules {
namespace {

using namespace test;
using namespace CardEngineTeenPatti;

TEST(ThreeCardRanking, CountsEveryHandOfTheDeck) {
  const std::vector<Card> deck = Deck();
  std::map<std::string, int> counts;
  for (std::size_t a = 0; a < deck.size(); ++a) {
    for (std::size_t b = 0; b < a; ++b) {
      for (std::size_t c = 0; c < b; ++c) {
        ++counts[Util::GetHandRankWithPercentage({deck[a], deck[b], deck[c]})];
      }
    }
  }
  const std::map<std::string, int> expected = {{"Trail", 52},     {"Pure Sequence", 48},
                                               {"Sequence", 720}, {"Color", 1096},
                                               {"Pair", 3744},    {"High card", 16440}};
  EXPECT_EQ(counts, expected);
}

TEST(ThreeCardRanking, GivesLevelHighestCardAndSumAndSortsTheHand) {
  const struct {
    const char* hand;
    const char* sorted;
    Level level;
    int value, sum;
  } cases[] = {{"SA H3 D2", "D2 H3 SA", kSequence, 14, 19},
               {"HK HA H2", "H2 HK HA", kColor, 14, 29},
               {"HQ HA HK", "HQ HK HA", kPureSequence, 14, 39},
               {"CK S9 H9", "S9 H9 CK", kPair, 13, 31}};
  for (const auto& c : cases) {
    std::vector<Card> hand = Cards(c.hand);
    const WinnerIndex rank = weightHand(hand);
    EXPECT_EQ(std::tuple(rank.level, rank.value, rank.sum), std::tuple(c.level, c.value, c.sum));
    EXPECT_EQ(NamesOf(hand), c.sorted);
  }
}

TEST(ThreeCardRanking, NoCardsHaveNoNameAndTooFewAreAnError) {
  EXPECT_EQ(Util::GetHandRankWithPercentage({}), "");
  EXPECT_THROW(Util::GetHandRankWithPercentage(Cards("H2 H3")), std::out_of_range);
}

TEST(ThreeCardRanking, StrengthInPercent) {
  const int cases[][3] = {{1, 14, 100}, {1, 2, 86},  {2, 14, 83},
                          {3, 3, 54},   {6, 14, 17}, {6, 2, 2}};
  for (auto [level, value, percent] : cases) EXPECT_EQ(getChance(level, value), percent);
}

TEST(CompareHands, OrdersByLevelThenByCards) {
  const char* const bestFirst[] = {"SA HA DA", "S2 H2 D2", "HQ HK HA", "HA H2 H3", "HJ HQ HK",
                                   "H2 H3 H4", "SQ HK HA", "SA H2 H3", "SJ HQ HK", "S2 H3 H4",
                                   "HA HK HJ", "H2 H3 H5", "SA HA D2", "SK HK DA", "SK HK DQ",
                                   "S3 H3 D2", "S2 H2 DA", "SA HK DJ", "SA HK D2", "SA HQ DJ"};
  for (std::size_t a = 0; a < std::size(bestFirst); ++a) {
    for (std::size_t b = 0; b < std::size(bestFirst); ++b) {
      EXPECT_TRUE(CompareHands(Cards(bestFirst[a]), Cards(bestFirst[b])) == (b <=> a))
          << bestFirst[a] << " against " << bestFirst[b];
    }
  }
  EXPECT_TRUE(std::is_eq(CompareHands(Cards("S9 H9 D4"), Cards("C4 D9 C9"))));
}

TEST(ClashScore, AddsPointsColumnsAndTheSweep) {
  const auto nothing = Cards("S2 H7 DJ");
  const auto ace = Cards("S2 H7 DA");
  const auto trail = Cards("S5 H5 D5");
  const auto pair = Cards("S5 H5 D9");
  EXPECT_EQ(ClashScore({trail, trail, trail}, {nothing, nothing, nothing}), kClashHighestScore);
  EXPECT_EQ(ClashScore({nothing, nothing, nothing}, {ace, ace, ace}), -6);
  EXPECT_EQ(ClashScore({ace, ace, pair}, {nothing, nothing, pair}), 2);
  EXPECT_EQ(ClashScore({Cards("H4 H5 H6"), Cards("H4 H5 H9"), pair},
                       {Cards("S4 H5 H6"), Cards("S4 H5 H6"), nothing}),
            (8 + 1 + 4 + 2 + 1) - (6 + 6 + 1));
}

}  // namespace
}  // namespace varnock::rules
