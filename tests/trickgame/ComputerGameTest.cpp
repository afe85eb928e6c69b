/*
 * Plays the trick game against computer seats in the real scene, and checks its rules, timing,
 * input, statistics and reports. A game is set up with SitAgainstComputer, then moved on by
 * waiting for a state such as IsBidding or IsMyTurn and acting on it. The Referee takes its seat
 * before play begins and keeps its own record of tricks and rounds, against which the scene is
 * compared. The fan's geometry is tested apart, without a scene.
 */
#include <gmock/gmock.h>
#include <set>

#include "core/catalog/Catalogs.h"
#include "core/profile/Settings.h"
#include "engine/Time.h"
#include "foundation/broker/MessageBroker.h"
#include "support/Cards.h"
#include "support/FakePlatform.h"
#include "trickgame/TrickTable.h"
#include "trickgame/seat/Fan.h"

namespace varnock::test {
namespace {

using ComputerGame = TrickTableTest;

class SeededGame : public TrickTableTest, public testing::WithParamInterface<int> {};

TEST_P(SeededGame, KeepsTheRulesToTheFinalRanks) {
  SitAgainstComputer({.seed = GetParam()});
  const Ref<Referee> referee = Referee::Seat();
  PlayGame(referee);

  const Referee::Tenths totals = referee->Totals();
  // A game ends after five rounds, or sooner once a total reaches 200 in the Referee's tenths.
  EXPECT_TRUE(referee->rounds.size() == 5 || std::ranges::max(totals) >= 200);
  const bool isWon = SpriteOf("Cln_Player_0/Rank") == "Rank_1";
  EXPECT_EQ(PlayerProfile::round_result, isWon ? "won" : "lost");
  EXPECT_EQ(PlayerProfile::totalGames(), 1);
  EXPECT_EQ(PlayerProfile::totalGamesWin(), isWon ? 1 : 0);
  EXPECT_EQ(PlayerProfile::totalHands(), std::ssize(referee->tricks));
  EXPECT_EQ(PlayerProfile::totalHandsWin(), referee->TricksWonBy(0));
}

// The end of the range is excluded, so the seeds are 1 to 10.
INSTANTIATE_TEST_SUITE_P(Seeds, SeededGame, testing::Range(1, 11));

TEST_F(ComputerGame, EverySeatEndsWithItsOwnAvatarAndThatAvatarsName) {
  SitAgainstComputer();
  // The avatars can differ from one opening to the next, so a clash between two seats might not
  // show in a single try.
  for (int attempt = 0; attempt < 40; ++attempt) {
    Open(kTrickGameScene);
    Run(4.5);
    std::set<std::string> avatars;
    for (const Ref<VN_Player>& seat : Table().arrayPlayer) {
      avatars.insert(seat->m_PlayeriCon->spriteName);
      // The local player's avatar counts towards the four different ones, but his name is not
      // compared with it.
      if (seat->isMe) continue;
      const auto& all = AvatarManager::AllAvatars();
      const auto item = std::ranges::find(all, seat->m_PlayeriCon->spriteName, &AvatarItem::Image);
      ASSERT_NE(item, all.end());
      EXPECT_EQ(seat->lbl_Name->text, item->Name());
    }
    EXPECT_EQ(avatars.size(), 4U);
  }
}

TEST_F(ComputerGame, TheFirstRoundKeepsItsTimetableAndTheDealThenPassesOn) {
  SitAgainstComputer();
  const Seconds start = Time::Now();
  Until([] { return Table().iPlayerInedx != -1; });
  EXPECT_NEAR(Time::Now() - start, 8.25, 0.05);

  // Kept now, because the deal will have passed on by the time the second round is checked.
  const int dealer = Table().iDealerInedx;
  Until(IsBidding);
  // Bidding starts after the dealer and reaches the local seat 0 last or sooner, at one second a
  // bid. With dealer 1, seats 2 and 3 bid first, which makes 3 - 1 = 2 seconds.
  const int earlierBids = 3 - dealer;
  EXPECT_NEAR(Time::Now() - start, 8.25 + 3.26 + 3 + earlierBids + 0.4, 0.1);
  EXPECT_FALSE(Shows("m_BackButton"));

  PlayRound();
  EXPECT_TRUE(Sees("Round 2 of 5"));
  Tap("m_NextRoundButton");
  Run(1);
  EXPECT_EQ(TextOf("lbl_RoundAnim"), "Round : 2");
  EXPECT_EQ(Table().iDealerInedx, (dealer + 1) % 4);
}

TEST_F(ComputerGame, TheBidScreenOffersOneToEightAndLeavesTheHandInView) {
  SitAgainstComputer();
  Until(IsBidding);
  Run(0.3);
  const Rect panel = Find("vn_MakeBitScreen/Box/Frame")->Get<Widget>()->WorldBounds();
  // Stops here if the hand is incomplete, as the loop below would pass on an empty one.
  ASSERT_EQ(Hand().size(), 13U);
  for (const Ref<CardScript>& card : Hand()) {
    EXPECT_EQ(card->spr_Base->spriteName, "CARD_BASE");
    EXPECT_TRUE(Intersection(panel, card->spr_Base->WorldBounds()).Empty());
  }

  EXPECT_EQ(SpriteOf("Button_1"), "blue_button");
  Tap("Button_8");
  EXPECT_EQ(SpriteOf("Button_1"), "white_button");
  EXPECT_EQ(SpriteOf("Button_8"), "blue_button");
  // Longer than the ten seconds allowed for a card, to show that the bid screen keeps waiting and
  // the choice of 8 stands.
  Run(15);
  Tap("m_OkButton");
  Until("I Bid 8");
  EXPECT_EQ(TextOf("Seat0/Tricks/lbl_Hand"), "0/8");

  PlayRound();
  Tap("m_NextRoundButton");
  Until(IsBidding);
  EXPECT_EQ(SpriteOf("Button_1"), "blue_button");
}

TEST_F(ComputerGame, APlayerWhoDoesNothingHasALegalCardPlayedAfterTenSeconds) {
  SitAgainstComputer();
  const Ref<Referee> referee = Referee::Seat();
  Until(IsBidding);
  BidTheHint();
  Until(IsMyTurn);
  // The two readings enclose the time-out: still 13 cards at 9.7 s, and 12 at 10.1 s.
  Run(9.7);
  EXPECT_EQ(Hand().size(), 13U);
  EXPECT_TRUE(Sees("Your Turn"));
  Run(0.4);
  EXPECT_EQ(Hand().size(), 12U);

  Until(IsBoardWaiting, 300);
  referee->CheckBoard();
}

TEST_F(ComputerGame, ADragThatMeetsTheTimeOutPlaysOneCardOnly) {
  SitAgainstComputer();
  const Ref<Referee> referee = Referee::Seat();
  Until(IsBidding);
  BidTheHint();
  for (int frames = 1; frames <= 10; ++frames) {
    Until(IsMyTurn);
    const size_t held = Hand().size();
    // Each pass begins the drag one frame earlier, so the time-out at ten seconds meets it at a
    // different point.
    Run(9.9 - frames * kFrame);
    // A card is looked up only while the turn lasts; once it is over there may be none to take
    // from the list.
    const Vec2 grip = IsMyTurn() ? ReachOf(TouchableCards().back()->gameObject()->name) : Vec2();
    Press(grip);
    MoveTo(grip + Vec2(0, 150));
    Step(12);
    Release();
    // Playing by both drag and time-out would take two cards, and playing by neither would take
    // none.
    EXPECT_EQ(Hand().size(), held - 1);
  }
  PlayRound();
  referee->CheckBoard();
}

TEST_F(ComputerGame, ReportsItsRoundsToTheBrokerAndToAnalytics) {
  SitAgainstComputer();
  std::vector<std::string> topics;
  // Kept as a named object because the same callback is needed to unsubscribe. It refers to the
  // local list, so it must be removed before the test returns.
  const Orlo::MessageCallback listener([&](const std::string& topic, const JsonObject* parameters) {
    if (topic.starts_with("//Round")) topics.push_back(topic + JsonValue(*parameters).Dump());
  });
  Orlo::MessageBroker::Subscribe("//", listener);
  Until(IsBidding);
  Tap("Button_8");
  Tap("m_OkButton");
  PlayRound();
  Orlo::MessageBroker::UnSubscribe("//", listener);

  EXPECT_THAT(topics,
              testing::ElementsAre(R"(//Round1_Started{"score":"0","hiscore":"0"})",
                                   R"(//Round1_BidComplete{"bid":"8","score":"0","hiscore":"0"})",
                                   R"(//Round1_End{"rpoint":"-8","pos":"4"})"));
  // Both bounds are included, and an id that is not a number would make stoi throw.
  EXPECT_THAT(std::stoi(PlayerProfile::round_Id),
              testing::AllOf(testing::Ge(1111), testing::Le(9998)));
  EXPECT_THAT(EventNames(), testing::Contains("round_started"));
}

// Launches without seating anyone against the computer, so the scene finds no client; no round may
// be counted either.
TEST_F(ComputerGame, WithoutAClientTheSceneGoesHomeAtOnce) {
  Launch();
  LeaveOutHomeScreen();
  Open(kTrickGameScene);
  Step(2);
  EXPECT_EQ(CurrentScene(), kTrickHomeScene);
  EXPECT_EQ(PlayerProfile::rounds_in_session, 0);
}

TEST(Fan, SpreadsFromTheMiddle) {
  const struct {
    FanPlace place;
    Vec2 position;
    float angle;
    int depth;
  } cases[] = {
      {PlaceInFan(0, 13, 1480), {-420, 9}, 30, 80},   {PlaceInFan(6, 13, 1480), {0, 102}, 0, 110},
      {PlaceInFan(12, 13, 1480), {420, 9}, -30, 134}, {PlaceInFan(5, 12, 690), {-25, 99}, 3, 100},
      {PlaceInFan(7, 12, 690), {75, 91}, -8, 114},    {PlaceInFan(0, 1, 690), {0, 102}, 0, 110},
      {PlaceInDeal(1, 1480), {-450, 37}, 25, 1003}};
  // Offsets count from the middle of the hand. With 12 cards the middle is 5.5, so card 7 lies 1.5
  // steps of 50 to the right, at 75, and turns by 1.5 * 5 = 7.5 degrees, rounded to -8. Whole
  // degrees allow the exact comparison of angles, while positions need a tolerance.
  for (const auto& each : cases) {
    EXPECT_NEAR(Length(each.place.position - each.position), 0, 0.01) << each.position.x;
    EXPECT_EQ(each.place.angle, each.angle);
    EXPECT_EQ(each.place.depth, each.depth);
  }
}

}  // namespace
}  // namespace varnock::test
