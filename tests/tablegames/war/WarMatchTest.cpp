/*
 * Takes the war table through its states, from choosing a side and betting to the reveal and the
 * payout, by changing a scripted table and entering the next state. The tests look at the screen
 * at chosen moments of its animations and at the 601 commands that carry the bets. The later tests
 * send replies that are broken, out of order or absurd and expect play to go on.
 */
#include <gmock/gmock.h>

#include "WarTest.h"
#include "threecard/shared/ChipsScript.h"

namespace varnock::test {
namespace {

using namespace WarConstant;
using testing::ElementsAre;

class WarMatchTest : public ScriptedWarTest {
 protected:
  void SetUp() override { SitDown(); }

  // The amounts of the chips directly under the object.
  static std::vector<std::string> ChipsOn(const char* name) {
    std::vector<std::string> amounts;
    // Looks at direct children alone and passes over those without a ChipsScript, so chips further
    // down do not count; the amounts keep the order of the children.
    for (const Ref<GameObject>& child : Find(name)->Children()) {
      if (const auto chip = child->Get<ChipsScript>()) amounts.push_back(chip->lbl_Value->text);
    }
    return amounts;
  }

  void EndMatch(const char* results) {
    // The hands and the result go into the table before the state changes, because entering the
    // state is what starts the payout.
    SetCards("HK SK HQ", "D5 C9 SA");
    table.Put("results", results);
    EnterState(kMatchEnd);
  }
};

TEST_F(WarMatchTest, ALatecomerWatchesUnderTheModalUntilTheNextMatch) {
  // What a latecomer sees when joining in that state. During the deal and the wait for the reveal
  // two red cards lie open, but the third stays hidden although its reveal arrives; in the other
  // states the whole hand stays hidden.
  const struct {
    State state;
    const char *status, *timer, *red;
  } cases[] = {{kBetting, "Betting...", "9", "? ? ?"},
               {kBettingClosed, "Waiting...", "", "? ? ?"},
               {kDealing, "Waiting...", "", "HK SK ?"},
               {kAwaitingReveal, "Waiting for reveal...", "9", "HK SK ?"},
               {kMatchEnd, "", "", "? ? ?"}};
  table.Put("next", 12999);
  SetCards("HK SK", "D5 C9");
  for (const auto& each : cases) {
    SCOPED_TRACE(each.state);
    Reopen();
    EXPECT_TRUE(Shows("m_ConnectingScreen"));
    JoinIn(each.state);
    Bet(0, 100, "red");
    Reveal(0, "HQ");
    Run(1.2);
    EXPECT_FALSE(Shows("m_ConnectingScreen"));
    EXPECT_TRUE(Shows("m_WaitModal"));
    EXPECT_TRUE(Shows("slot_0/m_avata"));
    EXPECT_FALSE(Shows("Chip/ChipBg"));
    EXPECT_EQ(TextOf("lbl_status"), each.status);
    EXPECT_EQ(TextOf("timerLabel"), each.timer);
    EXPECT_EQ(HandOnBoard("Red"), each.red);

    // A match end brings no result screen to someone who just watched; the next new match lifts
    // the modal and lets them take part.
    EnterState(kMatchEnd);
    Run(6);
    EXPECT_FALSE(Shows("winScreenScript"));
    EnterState(kNewMatch);
    EXPECT_FALSE(Shows("m_WaitModal"));
    EXPECT_TRUE(Shows("warVsSCreenScript"));
  }
}

TEST_F(WarMatchTest, WithoutAPickASideIsDrawnAndTheScreenClosesInTime) {
  Overhear({"//Bet_03_a_PlayerSelect", "//Bet_03_b_AutoSelect"});
  JoinIn(kNewMatch);
  EXPECT_FALSE(Shows("m_WaitModal"));
  Run(2);
  EXPECT_FALSE(CanTap("RedPlayerSelectButton"));
  Run(3.4);
  // Exactly one side must be selected. Which one is not known beforehand, so the rest of the test
  // follows the side that was drawn.
  ASSERT_NE(Shows("RedSelected"), Shows("BlackSelected"));
  const char* side = Shows("RedSelected") ? "red" : "black";
  EXPECT_THAT(topics, ElementsAre("//Bet_03_b_AutoSelect"));
  // The table is still hidden 2 + 3.4 + 2.2 = 7.6 seconds after joining and has to be there 0.3
  // seconds later.
  Run(2.2);
  EXPECT_FALSE(Shows("CenterPlayableArea"));
  Run(0.3);
  EXPECT_TRUE(Shows("CenterPlayableArea"));

  EnterState(kBetting);
  // Nobody has tapped a chip: entering the betting state by itself sends a bet of 20 on the drawn
  // side.
  EXPECT_THAT(server.Commands(601), ElementsAre(net::Object{{"betValue", 20}, {"betProp", side}}));
}

TEST_F(WarMatchTest, WhenBettingCutsTheChoiceShortThePickStillHolds) {
  JoinIn(kNewMatch);
  // The order holds a change and a repeat of the side in both directions, so the board is tested
  // when it has to flip and when it has to stay.
  for (const bool isRed : {false, true, true, false, true, false, false}) {
    TapWhenReady(isRed ? "RedPlayerSelectButton" : "BlackPlayerSelectButton");
    EnterState(kBetting);
    EXPECT_FALSE(Shows("warVsSCreenScript"));
    EXPECT_EQ(server.Commands(601).back().GetString("betProp"), isRed ? "red" : "black");
    for (const char* name : {"m_RedCoinArea", "RedPlayer", "RedLeftTable"}) {
      // The picked side lies in the lower half of the screen, so red's parts are below zero just
      // when red was picked.
      EXPECT_EQ(Find(name)->WorldPosition().y < 0, isRed) << name;
    }
    EXPECT_EQ(Find("m_RedBg")->scale.y, isRed ? -1 : 1);
    EnterState(kNewMatch);
  }
}

TEST_F(WarMatchTest, OnlyTheChipButtonsBetAndOnlyWhileBettingIsOpen) {
  PlayerProfile::PlayerId("p7");
  Overhear({"//Bet_02_c_Connected", "//Bet_04_a_Bet"});
  StartBetting("Black");
  EXPECT_EQ(TextOf("timerLabel"), "10");
  Run(2);
  for (const char* name : {"betOnReds", "betOnBlacks", "betOnPair", "bet500"}) Tap(name);
  EXPECT_TRUE(Shows("bet500SelectedGlow"));
  EXPECT_FALSE(Shows("bet20SelectedGlow"));
  // The 20 was sent as betting opened. Of the four taps, bet500 alone adds a command, and it goes
  // to the side picked before; tapping the areas on the table sends nothing.
  EXPECT_THAT(server.Commands(601),
              ElementsAre(net::Object{{"betValue", 20}, {"betProp", "black"}},
                          net::Object{{"betValue", 500}, {"betProp", "black"}}));
  const char* bet = R"(//Bet_04_a_Bet{"playerId":"p7","roomId":"CardWar"})";
  EXPECT_THAT(
      topics,
      ElementsAre(R"(//Bet_02_c_Connected{"playercount":1,"playerId":"p7","roomId":"CARD_WAR"})",
                  bet, bet));

  // With the 2 seconds above this outlasts the 10 on the timer, which goes blank although the
  // server has not closed the betting yet.
  Run(9);
  EXPECT_EQ(TextOf("timerLabel"), "");
  EnterState(kBettingClosed);
  EXPECT_FALSE(CanTap("bet100"));
}

TEST_F(WarMatchTest, JoiningAsBettingClosesDoesNotSayThatItIsOpen) {
  JoinIn(kBetting);
  EnterState(kBettingClosed);
  // Gives a late message from the betting state time to appear; it must not replace the newer
  // status.
  Run(2);
  EXPECT_EQ(TextOf("lbl_status"), "Waiting...");
}

TEST_F(WarMatchTest, TheThirdCardComesCloseAndNamesItsHandWhateverTableFollows) {
  StartBetting();
  SetCards("HK SK", "D5 C9");
  EnterState(kAwaitingReveal);
  Run(1);
  const Ref<GameObject> card = Find("RedCard_2");
  const Vec2 home = card->WorldPosition();

  Reveal(0, "DK");
  // The table that follows has no cards at all, yet the reveal already under way must finish with
  // the card it was given.
  SetCards("", "");
  Arrive(2);
  Run(0.8);
  EXPECT_EQ(HandOnBoard("Red"), "HK SK ?");
  Run(0.5);
  EXPECT_EQ(HandOnBoard("Red"), "HK SK DK");
  // About 1.3 seconds after the reveal the card is in close-up, at 0.8 of the width of red's
  // background. Another 0.8 seconds later it must be back at its place and size.
  EXPECT_NEAR(card->Get<Widget>()->WorldBounds().Size().x,
              0.8 * Find("m_RedBg")->Get<Widget>()->Width(), 1);
  Run(0.8);
  EXPECT_EQ(TextOf("lbl_RedHandRank"), "Trail");
  EXPECT_EQ(card->WorldPosition(), home);
  EXPECT_EQ(card->scale, Vec2(1, 1));
}

TEST_F(WarMatchTest, TheWinnersSideGathersTheChipsAndPaysInWaves) {
  StartBetting();
  Arrive(2);
  Bet(1, 500, "red");
  Bet(0, 100, "black");
  Bet(0, 20, "pair");
  players[1].Put("prize", 630).Put("pot", 5130);
  EndMatch(R"({"team":0})");

  Run(1.35);
  // Red, team 0, has won: its own 500 is joined by the 100 lost on black, while the first chip of
  // the prize is already with the winner. The 20 on the pair stays where it was bet.
  EXPECT_THAT(ChipsOn("m_RedCoinArea"), ElementsAre("500", "100"));
  EXPECT_THAT(ChipsOn("betOnPair"), ElementsAre("20"));
  EXPECT_THAT(ChipsOn("slot_1"), ElementsAre("500"));
  Run(1);
  // The prize of 630 is paid as 500 first, then 100, 20 and 20. These chips make 640, so they
  // cover the prize without matching it; the labels show the exact amounts once the chips are
  // gone.
  EXPECT_THAT(ChipsOn("slot_1"), ElementsAre("100", "20", "20"));
  EXPECT_EQ(HandOnBoard("Black"), "D5 C9 SA");
  EXPECT_EQ(TextOf("slot_1/potValue"), "5,000");
  Run(1.4);
  EXPECT_FALSE(Shows("Chip/ChipBg"));
  EXPECT_EQ(TextOf("slot_1/Prize/lbl_Prize"), "+630");
  EXPECT_EQ(TextOf("slot_1/potValue"), "5,130");
  Run(0.5);
  // This player sits in seat 0 and had bet on black and the pair, so the heading differs from what
  // the winner in seat 1 has earned.
  EXPECT_EQ(TextOf("lbl_WinStatus"), "You Lost");
  EXPECT_EQ(TextOf("lbl_WinPrize"), "0 Chips");
}

TEST_F(WarMatchTest, ResultsWithoutATeamPayNoChips) {
  StartBetting();
  players[0].Put("prize", 100000);
  EndMatch("{}");
  Run(1.5);
  EXPECT_FALSE(Shows("Chip/ChipBg"));
  // The heading follows the player's prize, as the results name no team.
  Until("You Won", 5);
  EXPECT_EQ(TextOf("lbl_WinPrize"), "1 La Chips");
}

TEST_F(WarMatchTest, AnUnreadableReplyIsAnErrorThatChangesNothing) {
  Reply(kClashRoom.name, {{"action", 799}});
  Reply(std::nullopt, {{"action", 799}});
  // Neither reply is meant for this room, one naming another and one naming none, so the client
  // must go on connecting.
  EXPECT_TRUE(Shows("m_ConnectingScreen"));
  StartBetting();

  const net::Object sound = table.Put("state", 0);
  const net::Entry faults[] = {{"bets", net::Value()},
                               {"bets", "[]"},
                               {"results", R"({"team":"x"})"},
                               {"redCards", "{}"},
                               {"blackCards", R"([{"path":"","type":"H","value":"Q"}])"},
                               {"next", "soon"},
                               {"players", net::Array{net::Object{{"lid", 1}}}},
                               {"players", net::Array{7}}};
  for (const net::Entry& fault : faults) {
    SCOPED_TRACE(fault.key);
    // A fresh copy of the sound table takes the fault, so that one bad entry at a time is tested
    // and faults do not pile up.
    Reply(kWarRoom.name,
          {{"action", 801}, {"table", net::Object(sound).Put(fault.key, fault.value)}});
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_TRUE(CanTap("bet20"));
  }
}

TEST_F(WarMatchTest, PlayGoesOnAfterRepliesThatMakeNoSense) {
  StartBetting();
  // Unknown actions, an unknown state and a reveal for side 5 are passed over without an error,
  // unlike the three messages below, which give one each.
  for (const int action : {800, 803, 804, 12345}) Send(action);
  EnterState(17);
  Reveal(5, "HQ");
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());

  // None of these has the cards that it needs.
  EnterState(kDealing);
  Reveal(0, "HQ");
  Send(802);
  EXPECT_EQ(TakeErrors().size(), 3u);

  // The next match begins while an absurd prize is being paid.
  players[0].Put("prize", std::numeric_limits<int>::max());
  EndMatch(R"({"team":1})");
  EnterState(kNewMatch);
  // Allows time for what is left of the payout, so a late result screen would show up over the new
  // match.
  Run(8);
  EnterState(kBetting);
  EXPECT_TRUE(CanTap("bet20"));
  EXPECT_FALSE(Shows("winScreenScript"));
}

}  // namespace
}  // namespace varnock::test
