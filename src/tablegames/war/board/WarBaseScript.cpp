/*
 * Lays out the board for the chosen side, switches between it and the screens over it, and writes
 * its labels and ribbons. Awake records where the paired pieces stand, and Start wires the chips
 * and makes the side choice call vsHide. vsHide stores the side in PlayeType, which later chip
 * taps read, and turns the board to match. Results go the other way: after a delay the board is
 * hidden and the win screen takes its place. The label methods hold no state beyond the widgets
 * themselves.
 */
#include "tablegames/war/board/WarBaseScript.h"

#include "engine/Screen.h"
#include "engine/widgets/Button.h"
#include "tablegames/war/screens/WarVsSCreenScript.h"
#include "tablegames/war/screens/WarWinScreenScript.h"

namespace varnock {
namespace {

constexpr float kAboveHomeBar = 150;
// In local units from the middle of the board; the player's own figure goes to the near place,
// below the middle.
constexpr Vec2 kFarFigure{0, 225}, kNearFigure{0, -225};
constexpr Seconds kWinScreenDelay = 2, kLostScreenDelay = 3;

constexpr char kTotalPrefix[] = "bet : ";
constexpr char kPlainRibbon[] = "looser ranking ribbon";
constexpr char kWinnerRibbon[] = "winner ranking ribbon";

// The text is stored even when the label is hidden, and CheckVisiability relies on reading it.
void SetLabel(Ref<Label> label, bool visible, const std::string& text) {
  label->SetActive(visible);
  label->text = text;
}

void ShowRibbon(Ref<Sprite> ribbon, Ref<Label> label, const std::string& hand) {
  ribbon->SetActive(true);
  // Puts the plain picture back, since an earlier round may have left the winner's. The winner
  // change must therefore come after the ribbon is shown.
  ribbon->spriteName = kPlainRibbon;
  label->text = hand;
}

void HideRibbon(Ref<Sprite> ribbon, Ref<Label> label) {
  ribbon->SetActive(false);
  label->text.clear();
}

}  // namespace

void WarBaseScript::Awake() {
  ResizeTopBottomElement();
  // Each Twins entry copies both positions as it is made, so this must run before ArrangeFor moves
  // anything, and every object listed must already be set.
  twins_ = {{m_RedCardDeck, m_BlackCardDeck},
            {m_RedPlayerIcon, m_BlackPlayerIcon},
            {m_lbl_RedPot, m_lbl_BlackPot},
            {m_RedCoinArea, m_BlackCoinArea},
            {m_lbl_RedRewardRatio, m_lbl_BlackRewardRatio},
            {m_RedHandRankBg, m_BlackHandRankBg},
            {m_RedSeats, m_BlackSeats}};
}

void WarBaseScript::Start() {
  ResizeTopBottomElement();
  EnableChipButtons(false);
  OnClick(bet20, Bind(this, &WarBaseScript::bet20Tap));
  OnClick(bet100, Bind(this, &WarBaseScript::bet100Tap));
  OnClick(bet500, Bind(this, &WarBaseScript::bet500Tap));
  // The side choice comes back through this callback, which makes vsHide the one way out of that
  // screen for a tap and for ForcefullyCloseVsScreen.
  warVsSCreenScript->_Callback = Bind(this, &WarBaseScript::vsHide);
}

void WarBaseScript::ResizeTopBottomElement() {
  if (!Screen::IsNotched()) return;
  // Both edges get the same offset, so the strip moves up without growing. The values are
  // assigned, not added, so the calls from Awake and Start do not pile up. value() throws if
  // either edge is unset.
  _Player->bottom.value().absolute = _Player->top.value().absolute = kAboveHomeBar;
}

void WarBaseScript::ShowBoard(bool visible) {
  CenterPlayableArea->SetActive(visible);
  PlayerPos->SetActive(visible);
}

void WarBaseScript::vsShow() {
  ShowBoard(false);
  HideGameOverScreen();
  warVsSCreenScript->SetActive(true);
  winScreenScript->SetActive(false);
}

void WarBaseScript::vsHide(PLAYER_TYPE iPType) {
  HideGameOverScreen();
  // Stored before the board shows, so that the first chip tap already bets on the right side.
  PlayeType = iPType;
  warVsSCreenScript->SetActive(false);
  ShowBoard(true);
  ArrangeFor(iPType);
}

// Every position is set from constants or from the recorded pairs, never from where things stand
// now, so repeated calls for one side give the same board.
void WarBaseScript::ArrangeFor(PLAYER_TYPE side) {
  const bool isTurned = side == PLAYER_TYPE::RED;
  BlackPlayer->position = side == PLAYER_TYPE::BLACK ? kNearFigure : kFarFigure;
  RedPlayer->position = isTurned ? kNearFigure : kFarFigure;
  // Only the two backgrounds are mirrored by scale. The other pieces trade places instead, which
  // keeps their texts and cards upright.
  m_RedBg->gameObject()->scale.y = m_BlackBg->gameObject()->scale.y = isTurned ? -1 : 1;
  for (const Twins& twins : twins_) {
    // For example, the decks are built at 134 and -134; for a red player the red deck goes to -134
    // and the black one to 134.
    twins.red->position = isTurned ? twins.v3_Black : twins.v3_Red;
    twins.black->position = isTurned ? twins.v3_Red : twins.v3_Black;
  }
}

void WarBaseScript::ForcefullyCloseVsScreen() {
  if (warVsSCreenScript->IsShown()) vsHide(warVsSCreenScript->PickedOrRandomSide());
}

// Hiding runs as its own routine, so callers go on without waiting for it.
void WarBaseScript::HideGameOverScreen() { StartRoutine(winScreenScript->Hide(0)); }

Routine WarBaseScript::ShowWinScreen(int iValues) {
  return ShowResult(kWinScreenDelay, WarWinScreenScript::kWon, iValues);
}

Routine WarBaseScript::ShowLostScreen(int iValues) {
  return ShowResult(kLostScreenDelay, WarWinScreenScript::kLost, iValues);
}

Routine WarBaseScript::ShowResult(Seconds delay, const char* result, int iValues) {
  // The board stays up through the delay, so the player can see the final cards: 2 seconds after a
  // win, 3 after a loss.
  co_await Wait(delay);
  ShowBoard(false);
  winScreenScript->SetActive(true);
  winScreenScript->Show(result, iValues);
}

void WarBaseScript::myRedPot(bool visible, const std::string& str) {
  SetLabel(lbl_myRedPot, visible, str);
  CheckVisiability();
}

void WarBaseScript::myBlackPot(bool visible, const std::string& str) {
  SetLabel(lbl_myBlackPot, visible, str);
  CheckVisiability();
}

// Looks at the texts, not at whether the labels are shown. To clear the background, both labels
// must be given an empty string: myRedPot(false, "20") would keep it up.
void WarBaseScript::CheckVisiability() {
  MyBetBg->SetActive(!lbl_myRedPot->text.empty() || !lbl_myBlackPot->text.empty());
}

void WarBaseScript::myHandPot(bool visible, const std::string& str) {
  SetLabel(lbl_myHandPot, visible, str);
}

// The prefix is added to whatever comes in, so "100" shows as "bet : 100" and an empty string
// still leaves "bet : ".
void WarBaseScript::redPot(bool visible, const std::string& str) {
  SetLabel(lbl_redPot, visible, kTotalPrefix + str);
}

void WarBaseScript::blackPot(bool visible, const std::string& str) {
  SetLabel(lbl_blackPot, visible, kTotalPrefix + str);
}

void WarBaseScript::handPot(bool visible, const std::string& str) {
  SetLabel(lbl_handPot, visible, str);
}

void WarBaseScript::status(bool visible, const std::string& str) {
  SetLabel(lbl_status, visible, str);
}

void WarBaseScript::redResultShow(const std::string& handString) {
  ShowRibbon(m_RedHandRankBg, lbl_RedHandRank, handString);
}

void WarBaseScript::blackResultShow(const std::string& handString) {
  ShowRibbon(m_BlackHandRankBg, lbl_BlackHandRank, handString);
}

void WarBaseScript::redResultHide() { HideRibbon(m_RedHandRankBg, lbl_RedHandRank); }
void WarBaseScript::blackResultHide() { HideRibbon(m_BlackHandRankBg, lbl_BlackHandRank); }
// Changes the picture only; a hidden ribbon stays hidden.
void WarBaseScript::redWinnerColorChange() { m_RedHandRankBg->spriteName = kWinnerRibbon; }
void WarBaseScript::blackWinnerColorChange() { m_BlackHandRankBg->spriteName = kWinnerRibbon; }

}  // namespace varnock
