#include <fmt/core.h>

#include "trickgame/TrickTable.h"
#include "trickgame/screens/VN_ShowScoreBoardScreen.h"

namespace varnock::test {
namespace {

class PauseMenu : public TrickTableTest {
 protected:
  static Ref<TurnRing> RingOf(Ref<VN_Player> seat) { return seat->cardDeckManagerScript->turnRing; }
  static Ref<TurnRing> RingToPlay() { return RingOf(Table().currentPlayer); }

  // Every seat's hand, the trick, whose turn it is and how far that turn has run.
  static std::string Standing() {
    std::string hands;
    for (const Ref<VN_Player>& seat : Table().arrayPlayer) {
      hands += NamesOf(seat->cardDeckManagerScript->Records()) + " / ";
    }
    const Ref<TurnRing> ring = RingToPlay();
    return fmt::format("{}trick {}, seat {} to play, {} of {} s gone, timer {}", hands,
                       NamesOf(Table().playerChaalInRound.Cards()), Table().iPlayerInedx,
                       ring->fTimer, ring->fMaxTimerToChaal, ring->timerActive ? "on" : "off");
  }
  // The ring as it is drawn: its fill and the spark that goes round it.
  static std::string RingLooks() {
    const Ref<TurnRing> ring = RingToPlay();
    return fmt::format("fill {}, spark at {}", ring->Timerbg->fillAmount,
                       ring->m_TimerTweenRotation->gameObject()->angle);
  }

  // Frame by frame, until the ring to play has just moved on. Its next step is then further away
  // than the frames of the taps that open and close the menu, which the round still runs.
  void UntilTheRingMovesOn() {
    const float was = RingToPlay()->fTimer;
    for (int frame = 0; RingToPlay()->fTimer == was; ++frame) {
      if (frame > 60 * 10) throw DriverError("the ring stands still");
      Step();
    }
  }

  // Opens the score board and then the settings from the menu, and stays in each for a minute.
  // The round stands still behind them, and is back where it was once they are closed.
  void LookAwayTwice() {
    const struct {
      const char* opens;
      const char* closes;
    } visits[] = {{"m_ScoreButton", "m_NextRoundButton"},
                  {"m_SettingsButton", "m_SettingCloseButton"}};
    for (const auto& visit : visits) {
      UntilTheRingMovesOn();
      const std::string before = Standing();
      OpenMenu();
      const std::string looks = RingLooks();
      Tap(visit.opens);
      Run(60);
      EXPECT_EQ(RingLooks(), looks) << visit.opens;
      EXPECT_EQ(Standing(), before) << visit.opens;
      TapWhenReady(visit.closes);
      EXPECT_EQ(Standing(), before) << visit.opens;
    }
  }

  // What the round's board shows: its title, every cell, the ranks and the button it offers.
  static std::string BoardLooks() {
    const VN_ShowScoreBoardScreen& board = *Table().vn_ShowScoreBoardScreen;
    std::string looks = board.lbl_Title->text;
    for (const VN_ShowScoreBoardScreen::Column& column : board.listClnPlayer) {
      looks += " |";
      for (const Ref<Label>& cell : column.lbl_Round_Points) looks += " " + cell->text;
      looks += " = " + column.lbl_Total_Point->text;
      if (column.Rank->IsShown()) looks += " " + column.Rank->spriteName;
    }
    for (const Ref<GameObject>& button :
         {board.m_NextRoundButton, board.m_LobbyButton, board.m_NewGameButton}) {
      if (button->IsShown()) looks += " [" + button->GetInChildren<Label>()->text + "]";
    }
    return looks;
  }
};

TEST_F(PauseMenu, HoldsThePlayersTurnAndItsTimeLeft) {
  SitAgainstComputer();
  PlayUntil(IsMyTurn);
  Run(4);
  LookAwayTwice();

  // The timer plays a card once the rest of the ten seconds has gone, and not before.
  const Seconds left = RingToPlay()->fMaxTimerToChaal - RingToPlay()->fTimer;
  Run(left - 0.2);
  EXPECT_TRUE(IsMyTurn());
  EXPECT_EQ(Hand().size(), 13U);
  Run(0.4);
  EXPECT_FALSE(IsMyTurn());
  EXPECT_EQ(Hand().size(), 12U);
}

TEST_F(PauseMenu, HoldsAComputerPlayerAboutToPlay) {
  SitAgainstComputer();
  // The first step of a computer's ring: its card is at least 0.4 s away.
  const auto computerBegins = [] {
    const Ref<VN_Player> seat = Table().currentPlayer;
    return seat && !seat->isMe && RingOf(seat)->timerActive && RingOf(seat)->fTimer > 0;
  };
  for (int frame = 0; !computerBegins(); ++frame) {
    ASSERT_LT(frame, 60 * 120) << "no computer's turn";
    if (IsMyTurn()) {
      PlayACard();
    } else if (IsBidding()) {
      BidTheHint();
    }
    Step();
  }
  const Ref<VN_Player> computer = Table().currentPlayer;
  const size_t held = computer->cardDeckManagerScript->listCards.size();
  LookAwayTwice();

  Run(3);
  EXPECT_EQ(computer->cardDeckManagerScript->listCards.size(), held - 1);
}

// The menu button stays within reach over the board the menu opened. However the menu is then
// opened and closed over it, the round stands still until the board itself is closed.
TEST_F(PauseMenu, HoldsTheRoundUntilTheBoardItOpenedIsClosed) {
  const struct {
    const char* way;
    std::function<void()> closeTheMenu;
  } ways[] = {
      {"close button", [this] { Tap("m_CloseButton"); }},
      {"overlay", [this] { Tap("m_OverLay"); }},
      {"back key", [this] { Back(); }},
      {"score button", [this] { Tap("m_ScoreButton"); }},
      {"settings",
       [this] {
         Tap("m_SettingsButton");
         TapWhenReady("m_SettingCloseButton");
       }},
      {"exit question",
       [this] {
         Tap("m_ExitLobbyButton");
         TapWhenReady("m_NegativeButton");
         Tap("m_CloseButton");
       }},
  };
  SitAgainstComputer();
  PlayUntil(IsMyTurn);
  Run(4);
  for (const auto& way : ways) {
    UntilTheRingMovesOn();
    const std::string before = Standing();
    OpenMenu();
    Tap("m_ScoreButton");
    Run(0.5);
    // The board is the player's, and opens as any popup does.
    ASSERT_EQ(Find("vn_ShowScoreBoardScreen/Box")->scale, Vec2(1, 1));
    OpenMenu();
    way.closeTheMenu();
    Run(0.6);
    ASSERT_FALSE(Shows("menuButtonScript")) << way.way;
    ASSERT_TRUE(Shows("m_NextRoundButton")) << way.way;
    Run(60);
    ASSERT_EQ(Standing(), before) << way.way;
    TapWhenReady("m_NextRoundButton");
    EXPECT_EQ(Standing(), before) << way.way;
  }

  // Once the board is closed, the timer plays a card when the rest of the ten seconds has gone.
  const Seconds left = RingToPlay()->fMaxTimerToChaal - RingToPlay()->fTimer;
  Run(left - 0.2);
  EXPECT_EQ(Hand().size(), 13U);
  Run(0.4);
  EXPECT_EQ(Hand().size(), 12U);
}

// The round's own board, opened over by the menu as it appears, stands as it was with the round,
// whichever way the player goes from the menu, and goes on once they are back at the table.
TEST_F(PauseMenu, HoldsTheRoundsBoardAsItAppears) {
  const struct {
    const char* way;
    std::function<void()> away, back;
  } ways[] = {
      {"close button", [] {}, [this] { Tap("m_CloseButton"); }},
      {"back key", [] {}, [this] { Back(); }},
      {"settings", [this] { Tap("m_SettingsButton"); },
       [this] { TapWhenReady("m_SettingCloseButton"); }},
  };
  SitAgainstComputer();
  const Ref<Referee> referee = Referee::Seat();
  for (int round = 1; const auto& way : ways) {
    PlayUntil([] { return Shows("vn_ShowScoreBoardScreen"); });
    OpenMenu();
    way.away();
    const std::string looks = BoardLooks();
    Run(45);
    EXPECT_EQ(BoardLooks(), looks) << way.way;
    EXPECT_FALSE(IsBoardWaiting()) << way.way;
    way.back();
    const std::string next = fmt::format("Round {} of 5", ++round);
    Until(next);
    referee->CheckBoard();
    Tap("m_NextRoundButton");
  }
}

// At the final ranks the rate prompt is asked for a little later. While the menu is open that
// wait stands still too, so the prompt never covers the menu.
TEST_F(PauseMenu, HoldsTheRatePromptAtTheFinalRanks) {
  SitAgainstComputer();
  PlayUntil(IsMyTurn);
  Table().arrayPlayer[2]->listRoundResult = {30};
  PlayRound();
  ASSERT_TRUE(Shows("m_NewGameButton"));
  ASSERT_FALSE(Shows("m_RateUsScreenContainer"));
  OpenMenu();
  Run(60);
  EXPECT_FALSE(Shows("m_RateUsScreenContainer"));
  Tap("m_CloseButton");
  Run(0.6);
  EXPECT_FALSE(Shows("menuButtonScript"));
  TapWhenReady("m_ClosedButton", 4);
  Tap("m_NewGameButton");
  Until("Dealer Selection");
}

TEST_F(PauseMenu, ShowsTheScoreAndTheSettings) {
  SitAgainstComputer();
  const Ref<Referee> referee = Referee::Seat();
  PlayUntil(IsMyTurn);

  OpenMenu();
  EXPECT_EQ(PlayerProfile::ui_name, "pause");
  EXPECT_EQ(Find("m_MenuBG")->position, Vec2(-97, 0));
  Tap("m_ScoreButton");
  Run(0.3);
  EXPECT_EQ(TextOf("Cln_Player_0/lbl_PlayerName"), "Asha");
  EXPECT_EQ(TextOf("m_NextRoundButton/Label"), "Ok");
  Tap("m_NextRoundButton");

  OpenMenu();
  Tap("m_SettingsButton");
  TapWhenReady("m_SettingCloseButton");

  OpenMenu();
  Back();
  Run(0.6);
  EXPECT_FALSE(Shows("menuButtonScript"));

  // The menu's question holds the round as well, and "No" leaves the menu open.
  OpenMenu();
  Tap("m_ExitLobbyButton");
  EXPECT_TRUE(Sees("Game is still in progress.\nExit anyway?"));
  Run(60);
  EXPECT_TRUE(IsMyTurn());
  TapWhenReady("m_NegativeButton");
  EXPECT_TRUE(Shows("menuButtonScript"));
  Tap("m_CloseButton");
  Run(0.6);
  PlayRound();
  referee->CheckBoard();
}

TEST_F(PauseMenu, LeavesARoundsBoardItsButton) {
  SitAgainstComputer();
  PlayUntil([] { return Shows("vn_ShowScoreBoardScreen"); });
  for (int visit = 0; visit < 4; ++visit) {
    OpenMenu();
    Tap("m_ScoreButton");
    Step(2);
    EXPECT_FALSE(Shows("menuButtonScript"));
  }
  Until("Round 2 of 5");
  Tap("m_NextRoundButton");
  PlayUntil(IsMyTurn);

  // From the menu the same button only closes the board.
  OpenMenu();
  Tap("m_ScoreButton");
  Run(0.3);
  EXPECT_NE(TextOf("Cln_Player_0/lbl_Round_1_Point"), "");
  Tap("m_NextRoundButton");
  Run(5);
  EXPECT_EQ(Hand().size(), 13U);
  EXPECT_EQ(TextOf("lbl_Round"), "Round : 2");
}

// The back key closes the board the menu opened as its Ok does, and the turn runs on from where it
// stood. The round's own board at the end waits for its button all the same.
TEST_F(PauseMenu, TheBackKeyClosesTheBoardItOpenedAsItsOkDoes) {
  const struct {
    const char* way;
    std::function<void()> close;
  } ways[] = {{"Ok", [this] { Tap("m_NextRoundButton"); }},
              {"back key", [this] { Back(); }},
              {"back key after the menu over it", [this] {
                 OpenMenu();
                 Back();
                 Run(0.6);
                 ASSERT_TRUE(Shows("m_NextRoundButton"));
                 Back();
               }}};
  SitAgainstComputer();
  for (const auto& way : ways) {
    PlayUntil(IsMyTurn);
    UntilTheRingMovesOn();
    const std::string before = Standing();
    const size_t held = Hand().size();
    OpenMenu();
    Tap("m_ScoreButton");
    Run(30);
    ASSERT_TRUE(Shows("m_NextRoundButton")) << way.way;
    way.close();
    Step();
    EXPECT_FALSE(Shows("vn_ShowScoreBoardScreen")) << way.way;
    EXPECT_EQ(Standing(), before) << way.way;
    const Seconds left = RingToPlay()->fMaxTimerToChaal - RingToPlay()->fTimer;
    Run(left - 0.2);
    EXPECT_EQ(Hand().size(), held) << way.way;
    Run(0.4);
    EXPECT_EQ(Hand().size(), held - 1) << way.way;
  }

  PlayRound();
  Until("Round 2 of 5");
  const std::string looks = BoardLooks();
  Back();
  Run(5);
  EXPECT_EQ(BoardLooks(), looks);
  Tap("m_NextRoundButton");
  PlayUntil(IsMyTurn);
  EXPECT_EQ(TextOf("lbl_Round"), "Round : 2");
}

// Each way of closing the menu, from wherever the game is, and on the round's board at the end.
TEST_F(PauseMenu, EveryWayBackToTheTableLetsTheGameGoOn) {
  const auto ifShown = [this](const char* name) {
    if (Shows(name)) Tap(name);
  };
  const std::function<void()> ways[] = {
      [&] { ifShown("m_CloseButton"); },
      [&] { ifShown("m_OverLay"); },
      [&] { Back(); },
      [&] {
        ifShown("m_ScoreButton");
        Run(0.3);
        if (Shows("m_NextRoundButton") && TextOf("m_NextRoundButton/Label") == "Ok") {
          Tap("m_NextRoundButton");
        }
      },
      [&] {
        ifShown("m_SettingsButton");
        Run(0.6);
        ifShown("m_SettingCloseButton");
      },
      [&] {
        ifShown("m_ExitLobbyButton");
        Run(0.6);
        ifShown("m_NegativeButton");
        // The question goes, and the menu stays.
        ifShown("m_CloseButton");
      },
  };
  SitAgainstComputer();
  const Ref<Referee> referee = Referee::Seat();
  size_t used = 0;
  const auto useTheMenu = [&] {
    OpenMenu();
    if (Shows("menuButtonScript")) ways[used++ % std::size(ways)]();
    Run(0.6);
  };

  for (int glance = 0; !IsBoardWaiting(); ++glance) {
    ASSERT_LT(glance, 4000) << "the game is stuck";
    if (glance % 7 == 3 && Shows("m_BackButton")) {
      useTheMenu();
    } else if (IsMyTurn()) {
      PlayACard();
    } else if (IsBidding()) {
      BidTheHint();
    }
    Run(0.25);
  }
  EXPECT_GT(used, 2 * std::size(ways));
  EXPECT_FALSE(Shows("menuButtonScript"));
  EXPECT_FALSE(Shows("settingsScript"));
  referee->CheckBoard();

  for (size_t way = 0; way < std::size(ways); ++way) useTheMenu();
  EXPECT_TRUE(Sees("Round 2 of 5"));
  referee->CheckBoard();
  Tap("m_NextRoundButton");
  PlayRound();
  referee->CheckBoard();
}

TEST_F(PauseMenu, LeavingAtAnyMomentIsClean) {
  SitAgainstComputer();
  for (Seconds moment = 0; moment < 16; moment += 0.9) {
    Open(kTrickGameScene);
    Until(IsBidding);
    BidTheHint();
    for (Seconds waited = 0; waited < moment; waited += 0.1) {
      if (IsMyTurn()) PlayACard();
      Run(0.1);
    }
    PlayerProfile::round_result = "null";
    OpenMenu();
    Tap("m_ExitLobbyButton");
    TapWhenReady("m_PositiveButton");
    UntilScene(kTrickHomeScene);
    Run(4);
    EXPECT_EQ(PlayerProfile::round_result, "abandoned");
  }
}

// The moments are in the search, the draw, the deal, the reveal, the bid, tricks and the board.
// The player bids late and leaves every card to the turn timer.
class ClosingTheWindow : public TrickTableTest, public testing::WithParamInterface<double> {};

TEST_P(ClosingTheWindow, IsCleanAtAnyMoment) {
  SitAgainstComputer();
  for (Seconds waited = 0; waited < GetParam(); waited += 0.1) {
    if (IsBidding() && waited > 18) BidTheHint();
    Run(0.1);
  }
  Quit();
  EXPECT_TRUE(Finished());
}

INSTANTIATE_TEST_SUITE_P(Moments, ClosingTheWindow,
                         testing::Values(0.2, 3.0, 9.5, 13.0, 17.0, 30.0, 75.0, 160.0, 400.0));

class ScoreBoard : public TrickTableTest {
 protected:
  void ShowBoard(const RoundResults& rounds, int roundsLimit, int currentRound) {
    for (size_t seat = 0; seat < 4; ++seat) {
      std::vector<float>& results = Table().arrayPlayer[seat]->listRoundResult;
      results.clear();
      for (const std::vector<float>& points : rounds) results.push_back(points.at(seat));
    }
    const Ref<VN_ShowScoreBoardScreen> board = Table().vn_ShowScoreBoardScreen;
    board->SetActive(false);
    board->SetActive(true);
    board->StartRoutine(board->Show({}, std::nullopt, currentRound, roundsLimit));
  }

  static std::string Ranks() {
    std::string ranks;
    for (const Ref<GameObject>& rank : FindAll("Rank"))
      ranks += rank->Get<Sprite>()->spriteName.back();
    return ranks;
  }
};

TEST_F(ScoreBoard, EndsTheGameAtTwentyPointsOrAtTheLastRound) {
  const struct {
    RoundResults rounds;
    int limit;
    const char* button;
    const char* ranks;
    const char* result;
  } cases[] = {
      {{{8, 1, 1, 1}, {8, 1, 1, 1}, {3.9f, 1, 1, 1}}, 5, "Round 4 of 5", "", "null"},
      {{{8, 3, 2, 1}, {8, 1, 1, 1}, {4, 1, 1, 1}}, 5, "New Game", "1234", "won"},
      {{{1, 8, 1, -1}, {1, 8, 1, 1}, {2, 4.1f, 1, 1}}, 5, "New Game", "2134", "lost"},
      {{{1, 2, 3, 3}}, 1, "New Game", "4312", "lost"},
  };
  SitAgainstComputer();
  PlayerProfile::IsShowRateUS(false);
  Until(IsBidding);
  for (const auto& each : cases) {
    ShowBoard(each.rounds, each.limit, static_cast<int>(each.rounds.size()));
    Until(each.button, 3);
    EXPECT_EQ(Ranks(), each.ranks);
    EXPECT_EQ(PlayerProfile::round_result, each.result);
  }
  EXPECT_EQ(PlayerProfile::totalGames(), 3);
  EXPECT_EQ(PlayerProfile::totalGamesWin(), 1);
}

TEST_F(ScoreBoard, KeepsEveryRoundAboveTheTotalWhateverTheLimit) {
  SitAgainstComputer();
  Until(IsBidding);
  for (int limit = 1; limit <= 5; ++limit) {
    ShowBoard({{-0.1f, 3.2f, 1, 1}}, limit, VN_ShowScoreBoardScreen::kAtOnce);
    Run(0.3);
    EXPECT_EQ(TextOf("m_NextRoundButton/Label"), "Ok");
    EXPECT_FALSE(Shows(fmt::format("lbl_Round_{}", limit + 1)));
    const Rect lastRow = Find(fmt::format("Line_{}", limit))->Get<Widget>()->WorldBounds();
    EXPECT_GE(lastRow.min.y, Find("tr_lbl_Total")->Get<Widget>()->WorldBounds().max.y);
  }
}

TEST_F(ScoreBoard, TwentyPointsEndARealGameAndNewGameStartsAfresh) {
  SitAgainstComputer();
  PlayUntil(IsMyTurn);
  Table().arrayPlayer[2]->listRoundResult = {30};
  PlayRound();
  EXPECT_EQ(SpriteOf("Cln_Player_2/Rank"), "Rank_1");

  TapWhenReady("m_ClosedButton", 4);
  const Ref<Referee> referee = Referee::Seat();
  Tap("m_NewGameButton");
  Until("Dealer Selection");
  EXPECT_EQ(PlayerProfile::gameCounts(), 1);
  EXPECT_EQ(PlayerProfile::round_start_type, "restart");
  EXPECT_EQ(PlayerProfile::last_round_result(), "lost");
  PlayRound();
  referee->CheckBoard();
  EXPECT_TRUE(Sees("Round 2 of 5"));
}

}  // namespace
}  // namespace varnock::test
