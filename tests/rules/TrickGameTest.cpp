#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "rules/ComputerPlayer.h"
#include "rules/TrickRules.h"
#include "rules/TrickScore.h"
#include "support/Cards.h"

namespace varnock::rules {
namespace {

using namespace test;

Chance From(std::mt19937& generator) {
  return [&generator](int count) { return static_cast<int>(generator() % count); };
}

// Every card the computer might play, in the order of the draw that picks it.
std::string Candidates(const std::vector<Card>& hand, const std::vector<Card>& trick) {
  std::vector<int> choices;
  for (int draw = 0, count = 1; draw < count; ++draw) {
    choices.push_back(ComputerChoice(hand, trick, [&](int among) {
      count = among;
      return draw;
    }));
  }
  return NamesOf(Pick(hand, choices));
}

TEST(LegalCards, FollowSuitElseTrumpElseAnything) {
  const struct {
    const char *hand, *trick, *legal;
  } cases[] = {{"D4 SA H2", "", "D4 SA H2"},
               {"H2 SA HK", "HQ", "H2 HK"},
               {"S3 D9 SA", "C5 SK", "SA S3"},
               {"H2 CK H9", "D5", "CK H9 H2"},
               {"", "D5", ""}};
  for (const auto& c : cases) {
    const auto hand = Cards(c.hand);
    EXPECT_EQ(NamesOf(Pick(hand, LegalCards(hand, Cards(c.trick)))), c.legal);
  }
  EXPECT_FALSE(IsLegal(Cards("H2 SA"), Cards("HQ"), CardOf("SA")));
  EXPECT_FALSE(IsLegal(Cards("H2 SA"), Cards("HQ"), CardOf("HA")));
}

TEST(FanOrder, HeartsClubsDiamondsSpadesEachFromTheTop) {
  const auto hand = Cards("S2 D5 H3 CA SK HJ C4");
  EXPECT_EQ(NamesOf(Pick(hand, FanOrder(hand))), "HJ H3 CA C4 D5 SK S2");
}

TEST(TrickWinner, HighestSpadeElseHighestOfTheLedSuit) {
  const std::pair<const char*, int> cases[] = {
      {"H5 HA DA C2", 1}, {"H5 HA S2 C2", 2}, {"D3 S4 SQ DA", 2}, {"C2 HA DA HK", 0}};
  for (auto [trick, winner] : cases) EXPECT_EQ(TrickWinner(Cards(trick)), winner) << trick;
  EXPECT_THROW(TrickWinner({}), std::out_of_range);
}

TEST(DealerDraw, FourDifferentCardsWithOneSpadeAtAnySeat) {
  std::mt19937 generator(1);
  std::set<int> dealers;
  for (int round = 0; round < 200; ++round) {
    const auto draw = DealerDraw(From(generator));
    ASSERT_EQ(draw.size(), 4u);
    ASSERT_EQ(OfSuit(draw, kSpades).size(), 1u);
    for (int seat = 0; seat < kTrickSeats; ++seat) EXPECT_EQ(IndexOf(draw, draw[seat]), seat);
    dealers.insert(OfSuit(draw, kSpades).front());
  }
  EXPECT_EQ(dealers.size(), 4u);
}

TEST(TrickScore, RoundsAndTotals) {
  EXPECT_EQ(RoundPoints(3, 5), 3.2f);
  EXPECT_EQ(RoundPoints(3, 3), 3.0f);
  EXPECT_EQ(RoundPoints(3, 2), -3.0f);
  EXPECT_EQ(TotalPoints({3.2f, 3.2f, 3.2f}), 9.6f);
  EXPECT_EQ(TotalPoints({}), 0.0f);
  EXPECT_FALSE(std::signbit(TotalPoints({-4.0f, 2.1f, 1.8999999f})));
}

TEST(TrickScore, EqualTotalsGetDifferentPlaces) {
  EXPECT_EQ(Positions({1, 2, 3, 3}), (std::vector{4, 3, 1, 2}));
  EXPECT_EQ(Positions({2, 2, 3, 1}), (std::vector{3, 2, 1, 4}));
}

TEST(TrickScore, AGameEndsByRoundsOrByPoints) {
  EXPECT_FALSE(IsGameOver(4, kRoundsPerGame, {19.9f, 0}, kOfflineTarget));
  EXPECT_TRUE(IsGameOver(5, kRoundsPerGame, {19.9f, 0}, kOfflineTarget));
  EXPECT_TRUE(IsGameOver(3, kRoundsPerGame, {0, 20}, kOfflineTarget));
}

TEST(ComputerPlayer, BidsWhatItsHighCardsAndSpadesAreWorth) {
  EXPECT_EQ(EstimateTricks(Cards("SA SK HQ S9 S2 H8 D7 C9")), 2);
  EXPECT_EQ(EstimateTricks(Cards("S2 S3 S4 S5 S6 S7 S9")), 1);
  EXPECT_EQ(EstimateTricks(Cards("S3 S4 S5 S6 S8 S10 H9")), 0);
  EXPECT_EQ(ComputerBid(Cards("H2 D9")), 1);
  EXPECT_EQ(ComputerBid(Cards("SA HA DA CA SK HK DK CK SQ HQ DQ CQ HJ")), 10);
}

TEST(ComputerPlayer, ChoosesItsCard) {
  const struct {
    const char *hand, *trick, *candidates;
  } cases[] = {{"H4 SA D2", "", "H4 SA D2"},    {"H4 HA HK", "HQ", "HA"},
               {"H4 HA", "HQ S2", "H4"},        {"HJ H4", "H2 HQ", "H4"},
               {"S10 SK", "S9", "SK"},          {"S3 SQ H2", "C5", "SQ S3"},
               {"S3 SQ H2", "C5 C6 C7", "SQ"},  {"S4 SJ SA", "C5 S10", "SA SJ"},
               {"S4 SJ SA", "C5 S10 C7", "SJ"}, {"S8 S4 H2", "C5 S10", "S4"},
               {"H2 C2 H9", "D5", "H2"},        {"H9 H2 C2", "D5", "C2"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Candidates(Cards(c.hand), Cards(c.trick)), c.candidates) << c.trick;
  }
}

TEST(ComputerPlayer, OnlyPlaysLegalCards) {
  std::mt19937 generator(2);
  std::vector<Card> deck = Deck();
  for (int deal = 0; deal < 2000; ++deal) {
    std::shuffle(deck.begin(), deck.end(), generator);
    const std::vector hand(deck.begin(), deck.begin() + 1 + deal % kTricksPerRound);
    const std::vector trick(deck.end() - deal % kTrickSeats, deck.end());
    ASSERT_TRUE(IsLegal(hand, trick, hand.at(ComputerChoice(hand, trick, From(generator)))))
        << NamesOf(hand) << " to " << NamesOf(trick);
  }
}

}  // namespace
}  // namespace varnock::rules
