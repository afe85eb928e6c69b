/*
 * Follows the end of a match from the column results to the paid-out chips, then the totals over
 * several matches. In the first test the waits build on one another, so a change in the length of
 * one animation shifts the checks after it. The tests that care just about the outcome wait with
 * UntilResult instead.
 */
#include "tablegames/clash/ClashTest.h"

namespace varnock::test {
namespace {

class ClashScoring : public ScriptedClashTest {
 protected:
  void UntilResult() {
    Until([] { return Shows("clashWinScreenScript"); });
  }
  static bool IsGold(const char* label) { return Find(label)->Get<Label>()->color != kWhite; }
  // Gives the bracket's height as a share of the object it is anchored to, so the check does not
  // depend on the size of the board.
  static float HeightShare(Ref<EdgeAnchors> bracket) {
    return bracket->Get<Widget>()->Height() / bracket->target->Height();
  }
};

TEST_F(ClashScoring, GoesColumnByColumnThenPaysAndCountsDown) {
  BeginTurn();
  // The reference goes on counting while the game runs; the plain copy made before the countdown
  // keeps the old number for comparison.
  const int& laps = CountOf("//Clash_05_a_End_Game");
  Tell(805, {{"results", ResultsText({{{me, 2, 0}, {kRavi, 0, 3}, {-2, 2, 2}}})},
             {"table", net::Object{{"players", net::Array{Player(me, 49500), net::Value(),
                                                          Player(kRavi, 50500)}}}}});
  Run(1.4);
  EXPECT_EQ(TextOf("lbl_BottomPoints_0"), "Mine 2");
  EXPECT_TRUE(Shows("lbl_WinColumns_0"));
  EXPECT_NEAR(HeightShare(Board().ResultBracketWin[0]), 0.6, 0.001);
  EXPECT_LT(Find("ResultBracketWin_0")->position.y, ClashBaseScript::kCentreY);
  Run(0.7);
  EXPECT_EQ(TextOf("lbl_BottomPoints_0"), "Mine 3");
  EXPECT_TRUE(IsGold("lbl_BottomPoints_0"));
  EXPECT_EQ(laps, 1);

  Run(2.4);
  EXPECT_EQ(TextOf("lbl_TopPoints_1"), "Theirs 4");
  EXPECT_GT(Find("ResultBracketWin_1")->position.y, ClashBaseScript::kCentreY);
  Run(2);
  EXPECT_FALSE(Shows("ResultBracketWin_2") || Shows("lbl_WinColumns_2"));
  EXPECT_FALSE(IsGold("lbl_TopPoints_2") || IsGold("lbl_BottomPoints_2"));

  Run(5.5);
  EXPECT_EQ(TextOf("Finale_lbl_BottomPoints"), "SCORE +5");
  EXPECT_EQ(TextOf("Finale_lbl_TopPoints"), "SCORE +6");
  EXPECT_EQ(TextOf("CPS_Player/Chips/lbl_PlayerPot"), "50,000");
  Run(1.5);
  EXPECT_EQ(TextOf("Finale_lbl_BottomPoints"), "-1");
  Run(1.55);
  EXPECT_EQ(FindAll("CPS_Opponent/Chip").size(), 10u);
  EXPECT_EQ(TextOf("lbl_TotalBet"), "");
  EXPECT_EQ(TextOf("CPS_Player/Chips/lbl_PlayerPot"), "49,500");

  Run(1.5);
  EXPECT_EQ(TextOf("lbl_YouChip") + " " + TextOf("lbl_OppChip"), "49,500 50,500");
  EXPECT_EQ(TextOf("lbl_Timer"), "10");
  const int lapsInAll = laps;
  Tap("ContinueButton");
  EXPECT_TRUE(Shows("m_Animation"));
  EXPECT_FALSE(Shows("ExitToLobbyButton"));
  Run(10.5);
  EXPECT_EQ(TextOf("lbl_Timer"), "0");
  Run(0.5);
  EXPECT_FALSE(Shows("clashWinScreenScript"));
  EXPECT_EQ(laps, lapsInAll);
}

TEST_F(ClashScoring, AddsUpMatchAfterMatch) {
  Enter();
  Pair();
  // The first match gives 3 + 1 + 1 = 5 points and three more for winning all columns: 8 points at
  // 500 chips are 4,000. The second gives -(3 + 3) = -6 and leaves 2; the third ties at 7 each.
  // The last passes the range of int: 2 + INT_MAX + 1 = 2147483650.
  const struct {
    std::array<Column, 3> columns;
    const char *gain, *loss, *ribbon, *runningScore;
  } matches[] = {
      {{{{me, 2, 0}, {me, 0, 0}, {me, 0, 0}}}, "+4,000", "-4,000", "YouRabbin", "Score : 8"},
      {{{{kRavi, 0, 0}, {kRavi, 0, 0}, {kRavi, 0, 0}}},
       "-3,000",
       "+3,000",
       "OppRabbin",
       "Score : 2"},
      {{{{me, 4, 0}, {kRavi, 0, 4}, {-1, 2, 2}}}, "0", "0", "", "Score : 2"},
      {{{{me, INT_MAX, 0}, {-1, 0, 0}, {-1, 0, 0}}}, "", "", "YouRabbin", "Score : 2147483650"}};
  for (const auto& match : matches) {
    StartMatch();
    // Puts a card on the board, so that the empty slots expected after the result prove that it
    // was cleared.
    Placed(me, 0, "HA");
    EndMatch(match.columns);
    UntilResult();
    Run(1.1);
    EXPECT_EQ(TextOf("lbl_YouScorePoint"), match.runningScore);
    // The last match leaves its amounts blank, so they are not compared.
    if (*match.loss) {
      EXPECT_EQ(TextOf("lbl_YouRewardPoint"), match.gain);
      EXPECT_EQ(TextOf("lbl_OppRewardPoint"), match.loss);
    }
    for (const std::string ribbon : {"YouRabbin", "OppRabbin"}) {
      EXPECT_EQ(Shows(ribbon), ribbon == match.ribbon);
    }
    EXPECT_FLOAT_EQ(Find("m_You")->scale.x, Shows("YouRabbin") ? 1.2 : 1);
    EXPECT_EQ(Mine() + Centre(), "- - - - - -- - -");
    EXPECT_FALSE(Shows("Chip"));
  }

  TellOf(801, kRavi);
  TellOf(800, kRavi + 1);
  EXPECT_EQ(TextOf("CPS_Opponent/lbl_Score"), "Score : 0");
}

TEST_F(ClashScoring, PaysOutThePilesOfAbandonedMatches) {
  Enter();
  Pair();
  for (int abandoned = 0; abandoned < 3; ++abandoned) {
    StartMatch();
    // An 805 without results ends the match unpaid, and its 1,000 stays on the table, so the
    // fourth match raises the pile to 4,000. The prize still depends on the points alone: (2 + 1)
    // * 500.
    Tell(805);
  }
  StartMatch();
  EXPECT_EQ(TextOf("lbl_TotalBet"), "4,000");
  EndMatch({{{me, 2, 0}, {-1, 0, 0}, {-1, 0, 0}}});
  UntilResult();
  EXPECT_EQ(TextOf("CPS_Player/Prize/lbl_Prize"), "+1,500");
  StartMatch();
  Run(3);
  EXPECT_EQ(FindAll("Chip").size(), 10u);
  EXPECT_EQ(TextOf("lbl_TotalBet"), "1,000");
}

TEST_F(ClashScoring, ThePreviewSwitchPlaysItsSampleOnAnyReply) {
  Enter();
  // Both ids change together, before Pair seats the player under the new one.
  me = Controller()->localId = 1363552569;
  Pair();
  StartMatch();
  Controller()->IsTestingWinScreen = true;
  Tell(900);
  UntilResult();
  EXPECT_EQ(TextOf("lbl_YouRewardPoint"), "-500");
}

}  // namespace
}  // namespace varnock::test
