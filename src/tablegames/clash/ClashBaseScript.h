/*
 * Gathers the views of the Clash board and the calls that change them. Plain methods do their work
 * or start it within the call, while those that return a Routine spread it over many frames and
 * are run with StartRoutine or co_await. ShowEndMatchScreen plays the whole ending through the
 * private scoring steps and finishes with ReSetAllVariables, which readies the board for another
 * match.
 */
#pragma once

#include <array>

#include "engine/widgets/Layout.h"
#include "tablegames/clash/ClashConstant.h"
#include "tablegames/clash/PlayerCardScript.h"

namespace varnock {

// Declaring these is enough here because the board holds them by Ref; the sources that call them
// include their headers.
class ClashVsSCreenScript;
class ClashWinScreenScript;

// The Clash board. It shows what it is told, and never talks to the server. The opponent is at the
// top and the local player at the bottom.
class ClashBaseScript : public Component {
 public:
  template <class T>
  using PerColumn = std::array<Ref<T>, ClashConstant::kColumns>;

  static constexpr int CARD_HEIGHT = 120;
  // The scoring brings its labels back to these places.
  static constexpr float kColumnPitch = 111.2225, kCentreY = 64, kTopLabelY = 436;
  // Column 1 is the middle one, at 0, so columns 0 and 2 lie at -111.2225 and 111.2225.
  static constexpr float ColumnX(int column) {
    return static_cast<float>(column - 1) * kColumnPitch;
  }

  Ref<GameObject> m_PlayerCardsContainer, m_PlayerContainer, m_OpponentContainer;
  Ref<GameObject> m_CenterPlayableArea;
  Ref<ClashVsSCreenScript> clashVsSCreenScript;
  Ref<ClashWinScreenScript> clashWinScreenScript;

  PerColumn<CardScript> CenterCards;
  std::array<Ref<CardScript>, ClashConstant::kSlots> TopCards;
  // The top row has plain views that are hidden when empty, while these slots stay and are opened
  // again.
  std::array<Ref<ClashSlot>, ClashConstant::kSlots> BottomCards;
  std::array<Ref<PlayerCardScript>, ClashConstant::kHandSize> PlayerCards;
  Ref<ClashPlayerScript> CPS_Player, CPS_Opponent;

  Template prf_Chip;
  Ref<GameObject> m_OnBootChipPoint;
  Ref<Label> lbl_TotalBet;

  // A winner's bracket is anchored to the full one, and has the dot as its child.
  PerColumn<GameObject> ResultBracketFull;
  PerColumn<EdgeAnchors> ResultBracketWin;
  PerColumn<Label> lbl_BottomPoints, lbl_TopPoints, lbl_WinColumns;
  Ref<GameObject> Finale_ResultBracketFull;
  Ref<EdgeAnchors> Finale_ResultBracketWin;
  Ref<Label> Finale_lbl_BottomPoints, Finale_lbl_TopPoints, lbl_PerfectWin;

  void playerName(std::string text) { CPS_Player->SetName(std::move(text)); }
  void playerAvatar(int iAvatarIndex) { CPS_Player->SetAvatar(iAvatarIndex); }
  void playerPot(int chips) { CPS_Player->SetPot(chips); }
  // Replaces the running score, whereas the end of a match adds to it through UpdateScore.
  void playerScore(int score) { CPS_Player->SetScore(score); }
  void playerTimerStart(float timespan) { CPS_Player->startTimer(timespan); }
  void playerTimerStop() { CPS_Player->stopTimer(); }
  void playerShow() { m_PlayerContainer->SetActive(true); }
  void playerHide() { m_PlayerContainer->SetActive(false); }

  void oponentName(std::string text) { CPS_Opponent->SetName(std::move(text)); }
  void oponentAvatar(int iAvatarIndex) { CPS_Opponent->SetAvatar(iAvatarIndex); }
  void oponentPot(int chips) { CPS_Opponent->SetPot(chips); }
  void oponentScore(int score) { CPS_Opponent->SetScore(score); }
  void oponentTimerStart(float timespan) { CPS_Opponent->startTimer(timespan); }
  void oponentTimerStop() { CPS_Opponent->stopTimer(); }
  void oponentShow() { m_OpponentContainer->SetActive(true); }
  void oponentHide() { m_OpponentContainer->SetActive(false); }

  void ShowVsScreen(const std::string& blueName, int bluePot, int blueAvatarIndex);
  void UpdateVsScreen(const std::string& redName, int redPot, int redAvatarIndex);
  // Also brings back the playing area, but only if the screen was open.
  void HideVsScreen();
  void HideWinScreen();

  Routine getPlayerCards(std::vector<Card> cards);
  void hidePlayerCards(int length);

  // The delay passes before the centre cards appear at all, and the blank cards then wait a
  // further 1.1 s before the first one turns.
  Routine cardsCenter(std::vector<Card> cards, Seconds delay);
  // Here and in cardsBottomUpdate, `i` is a slot from 0 to 5, and at() throws on any other.
  void cardsTopUpdate(int i, const Card& card);
  void cardsBottomUpdate(int i, const Card& card);
  void cardsCenterHide();
  void cardsTopHide();
  void cardsBottomHide();

  Routine PlayPlayerChipsAnimation(Ref<GameObject> go_Player, int value, Seconds delay);

  // Scores the columns, pays the winner, opens the result screen and clears the board: 16.4 s.
  Routine ShowEndMatchScreen(ClashConstant::Verdicts dicWinnerData, int iBoot,
                             ClashConstant::Player youPlayer, ClashConstant::Player oppPlayer);
  // Also shows the hand's container again, which ShowEndMatchScreen hides. Names, pots and running
  // scores stay as they are.
  void ReSetAllVariables();

 private:
  // Its definition is in the scoring source; a declaration is enough to name it as a parameter
  // below.
  struct Tally;

  void Start() override;

  void ShowFace(Ref<CardScript> view, const Card& card);
  Routine PlaceCardAnim(Ref<GameObject> go);
  void ResetPlaceCardAnim();

  void SetTotalBet(int chips);
  Routine ChipsMoveToWinner(Ref<GameObject> go_To);

  Routine ScoreColumn(int column, ClashConstant::WinnerData result);
  Routine GatherColumnLabels();
  Routine ShowTotals(Tally tally);
  Routine ShowDifference(std::int64_t iScore);
  void HideColumnBrackets();
  // T1 is the dot's time across the bracket, which is longer for the wide final one.
  void MarkWinner(Ref<EdgeAnchors> bracket, ClashConstant::WinnerData::Side winner, Seconds T1);
  Routine UpdateUIWidgetAnchor(Ref<EdgeAnchors> widget, bool isTop, float fToValue);
  Routine PlayDotAnimation(Ref<Widget> widget, Seconds timeDelay, Seconds T1, Seconds T2);

  // The chips lying on the table, from both players, until they are paid out or the board is
  // reset.
  std::vector<Ref<GameObject>> BootChips;
  // Changed through SetTotalBet, which keeps it at zero or more and the label in step.
  int totalBet_ = 0;
  // At most one dot runs at a time, so MarkWinner stops the old one before it stores a new handle.
  RoutineHandle dotRoutine;
};

}  // namespace varnock
