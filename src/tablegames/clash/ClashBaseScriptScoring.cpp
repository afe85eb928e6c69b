/*
 * Plays the end of a match. ShowEndMatchScreen awaits ScoreColumn for one column after another,
 * adding each to a Tally, then awaits ShowTotals and ShowDifference, and passes the outcome to the
 * seats, the chips and the result screen. The steps must not overlap, because they share labels,
 * brackets and dotRoutine; the narrowing of a bracket and its dot run beside them. Labels that a
 * step has moved are put back where they rest, so that the next match finds them there.
 */
#include <fmt/core.h>

#include "core/connection/Codes.h"
#include "foundation/broker/Messages.h"
#include "rules/Showdown.h"
#include "tablegames/clash/ClashBaseScript.h"
#include "tablegames/clash/effects/TespScript.h"
#include "tablegames/clash/screens/ClashWinScreenScript.h"
#include "threecard/shared/TableTopic.h"

namespace varnock {
namespace {

using ClashConstant::WinnerData;

constexpr Color kGold{1, 0.7921569, 0.22745098, 1};

constexpr Seconds kBeat = 0.5, kLongBeat = 0.7, kGatherTime = 0.25, kPayoutTime = 2.5;
constexpr Seconds kDotAcrossColumn = 0.08, kDotAcrossBoard = 0.12, kDotAlong = 0.2;

// The share of a full bracket that holds one side's cards and the centre card.
constexpr float kYourTop = 0.6, kOpponentsBottom = 0.4;
constexpr float kNarrowingStep = 0.1;
constexpr Seconds kNarrowingGap = 0.1;

WinnerData::Side Higher(std::int64_t yours, std::int64_t theirs) {
  if (yours == theirs) return WinnerData::kTie;
  return yours > theirs ? WinnerData::kYou : WinnerData::kOpponent;
}

// Tweens the whole position, with y held at its value at the time of the call.
void MoveToX(Ref<GameObject> label, float x, Seconds length) {
  Tween::Position(label, {x, label->position.y}, length);
}

void MoveToY(Ref<GameObject> label, float y, Seconds length) {
  Tween::Position(label, {label->position.x, y}, length);
}

void MoveOnto(Ref<GameObject> label, Ref<GameObject> other) {
  MoveToY(label, other->position.y, kBeat);
}

// The label goes home at once, so that it is in place when it is next shown.
void PutAway(Ref<GameObject> label, float restY) {
  MoveToY(label, restY, 0);
  label->SetActive(false);
}

void Show(Ref<Label> label, std::string text, bool isWinner) {
  label->SetActive(true);
  label->text = std::move(text);
  label->color = isWinner ? kGold : kWhite;
}

// The server's figures can be anything, so all sums are wider than they are.
std::int64_t PointsOf(const WinnerData& column, WinnerData::Side side) {
  // The figures ending in 1 are the local player's, and those ending in 0 the opponent's.
  const std::int64_t hand = side == WinnerData::kYou ? column.value1 : column.value0;
  // In a tie the winner equals neither side, so nobody gets the bonus.
  return hand + (column.winner == side ? rules::kClashColumnBonus : 0);
}

}  // namespace

// The totals are without the bonus for winning all three columns.
struct ClashBaseScript::Tally {
  std::int64_t iYouScroe = 0, iOpponemtScroe = 0;
  // Columns won, less columns lost.
  int iPerfectWin = 0;

  void Add(const WinnerData& column) {
    iYouScroe += PointsOf(column, WinnerData::kYou);
    iOpponemtScroe += PointsOf(column, WinnerData::kOpponent);
    // Three wins make 3, two wins and a tie make 2, and two wins and a loss make 1.
    if (column.winner == WinnerData::kYou) ++iPerfectWin;
    if (column.winner == WinnerData::kOpponent) --iPerfectWin;
  }
  // Just 3 and -3 pass, so a single tie is enough to rule out the sweep.
  bool IsPerfect() const { return std::abs(iPerfectWin) == ClashConstant::kColumns; }
  // The sign of iPerfectWin picks the side, so at most one of the two totals gets the sweep bonus.
  std::int64_t YourTotal() const { return iYouScroe + BonusIf(iPerfectWin > 0); }
  std::int64_t OpponentsTotal() const { return iOpponemtScroe + BonusIf(iPerfectWin < 0); }

 private:
  int BonusIf(bool leads) const { return leads && IsPerfect() ? rules::kClashSweepBonus : 0; }
};

// The waits add up to 16.35 s: 2.4 s for each of three columns, 2 s of pauses, 3.45 s for the
// totals, 1.2 s for the difference and 2.5 s for the payout. A change to any of them changes the
// length given in the header.
Routine ClashBaseScript::ShowEndMatchScreen(ClashConstant::Verdicts dicWinnerData, int iBoot,
                                            ClashConstant::Player youPlayer,
                                            ClashConstant::Player oppPlayer) {
  co_await NextFrame();
  m_PlayerCardsContainer->SetActive(false);
  Tally tally;
  // The map is ordered by key, so the columns are scored from left to right.
  for (const auto& column : dicWinnerData) {
    Routine scoring = ScoreColumn(column.first, column.second);
    co_await scoring;
    tally.Add(column.second);
  }
  co_await Wait(1.5);
  HideColumnBrackets();
  co_await Wait(kBeat);

  Routine totals = ShowTotals(tally);
  co_await totals;
  const std::int64_t iScore = tally.YourTotal() - tally.OpponentsTotal();
  Routine difference = ShowDifference(iScore);
  co_await difference;

  // With 40 points to 25 and an iBoot of 100, iScore is 15 and iPoints 1500. Both are negative
  // when the opponent wins, and the product is worked out in 64 bits.
  const std::int64_t iPoints = iScore * iBoot;
  CPS_Player->SetPrise(iPoints, true);
  // Started and not awaited, so the chips fly during the payout wait. After a draw they stay on
  // the table until the reset.
  if (iPoints != 0) StartRoutine(ChipsMoveToWinner(iPoints > 0 ? CPS_Player : CPS_Opponent));
  // The scores must be updated before the result screen opens, since it is given the text of these
  // labels.
  CPS_Player->UpdateScore(iScore);
  CPS_Opponent->UpdateScore(-iScore);
  playerPot(youPlayer.pot);
  oponentPot(oppPlayer.pot);
  // Ten chips, five from each player, need 10 times 0.1 s and then 0.5 s to be paid and removed.
  // That is 1.5 s, well before the reset.
  co_await Wait(kPayoutTime);

  CPS_Player->HidePrise();
  clashWinScreenScript->SetActive(true);
  clashWinScreenScript->ShowWinScreen(iScore, iPoints, youPlayer, oppPlayer,
                                      CPS_Player->lbl_Score->text, CPS_Opponent->lbl_Score->text);
  ReSetAllVariables();
}

// Shows the bare hand values first and the values with the column bonus a beat later, so that the
// bonus can be seen to arrive. A column outside 0 to 2 makes at() throw.
Routine ClashBaseScript::ScoreColumn(int column, WinnerData result) {
  const Ref<Label> top = lbl_TopPoints.at(column), bottom = lbl_BottomPoints.at(column);
  const Ref<Label> mark = lbl_WinColumns.at(column);
  const bool isYours = result.winner == WinnerData::kYou;
  const bool isTheirs = result.winner == WinnerData::kOpponent;

  // Clears the brackets of the column scored before this one.
  HideColumnBrackets();
  ResultBracketFull.at(column)->SetActive(true);
  co_await Wait(kBeat);

  mark->SetActive(isYours || isTheirs);
  MarkWinner(ResultBracketWin.at(column), result.winner, kDotAcrossColumn);
  co_await Wait(kLongBeat);

  Show(top, fmt::format("{} {}", result.hand0, result.value0), isTheirs);
  Show(bottom, fmt::format("{} {}", result.hand1, result.value1), isYours);
  if (isYours || isTheirs) MoveOnto(mark, isYours ? bottom : top);
  co_await Wait(kBeat);

  // The mark has just reached the winner's label, as its move lasts one kBeat, and now gives way
  // to the raised figure.
  top->text = fmt::format("{} {}", result.hand0, PointsOf(result, WinnerData::kOpponent));
  bottom->text = fmt::format("{} {}", result.hand1, PointsOf(result, WinnerData::kYou));
  PutAway(mark, kCentreY);
  co_await Wait(kLongBeat);
}

Routine ClashBaseScript::ShowTotals(Tally tally) {
  const WinnerData::Side leader = Higher(tally.iYouScroe, tally.iOpponemtScroe);
  // Used twice, without the sweep bonus and then with it. When there is no sweep, both calls write
  // the same figures.
  const auto write = [this, leader](std::int64_t yours, std::int64_t theirs) {
    Show(Finale_lbl_BottomPoints, fmt::format("SCORE +{}", yours), leader == WinnerData::kYou);
    Show(Finale_lbl_TopPoints, fmt::format("SCORE +{}", theirs), false);
  };

  Finale_ResultBracketFull->SetActive(true);
  co_await Wait(kBeat);
  MarkWinner(Finale_ResultBracketWin, leader, kDotAcrossBoard);
  lbl_PerfectWin->SetActive(tally.IsPerfect());
  co_await Wait(kLongBeat);

  Routine gathering = GatherColumnLabels();
  co_await gathering;
  write(tally.iYouScroe, tally.iOpponemtScroe);
  co_await Wait(kBeat);

  if (tally.IsPerfect()) {
    MoveOnto(lbl_PerfectWin,
             tally.iPerfectWin > 0 ? Finale_lbl_BottomPoints : Finale_lbl_TopPoints);
  }
  // Waited out even without a sweep, so the routine takes the same time in every match.
  co_await Wait(kBeat);
  write(tally.YourTotal(), tally.OpponentsTotal());
  PutAway(lbl_PerfectWin, kCentreY);
  co_await Wait(1);
}

Routine ClashBaseScript::GatherColumnLabels() {
  for (int column = 0; column < ClashConstant::kColumns; ++column) {
    MoveToX(lbl_TopPoints[column], 0, kGatherTime);
    MoveToX(lbl_BottomPoints[column], 0, kGatherTime);
  }
  co_await Wait(kGatherTime);
  for (int column = 0; column < ClashConstant::kColumns; ++column) {
    for (const Ref<Label>& label : {lbl_TopPoints[column], lbl_BottomPoints[column]}) {
      // Once gathered in the middle, the labels go back to their own columns for the next match.
      MoveToX(label, ColumnX(column), 0);
      label->SetActive(false);
    }
  }
}

Routine ClashBaseScript::ShowDifference(std::int64_t iScore) {
  Finale_ResultBracketFull->SetActive(false);
  Finale_ResultBracketWin->SetActive(false);
  MoveOnto(Finale_lbl_TopPoints, Finale_lbl_BottomPoints);
  co_await Wait(kBeat);
  // The top label has slid onto this one, and the signed difference replaces both: 25 against 40
  // reads -15.
  Show(Finale_lbl_BottomPoints, std::to_string(iScore), true);
  PutAway(Finale_lbl_TopPoints, kTopLabelY);
  co_await Wait(kLongBeat);
  Finale_lbl_BottomPoints->SetActive(false);
}

void ClashBaseScript::HideColumnBrackets() {
  for (const auto& bracket : ResultBracketFull) bracket->SetActive(false);
  for (const auto& bracket : ResultBracketWin) bracket->SetActive(false);
}

void ClashBaseScript::MarkWinner(Ref<EdgeAnchors> bracket, WinnerData::Side winner, Seconds T1) {
  // Comes before the narrowing, which moves one edge and leaves the other as it finds it.
  bracket->Cover();
  bracket->SetActive(winner != WinnerData::kTie);
  // Your bracket keeps the part from 0 to 0.6 and the opponent's the part from 0.4 to 1, so the
  // centre card, around the middle, lies in both.
  if (winner == WinnerData::kYou) StartRoutine(UpdateUIWidgetAnchor(bracket, true, kYourTop));
  if (winner == WinnerData::kOpponent) {
    StartRoutine(UpdateUIWidgetAnchor(bracket, false, kOpponentsBottom));
  }
  // The loop has no end of its own, and overwriting the handle would leave the old dot with
  // nothing to stop it.
  dotRoutine.Stop();
  dotRoutine = StartRoutine(PlayDotAnimation(bracket->Get<Widget>(), kBeat, T1, kDotAlong));
}

// Steps the top edge down, or the bottom edge up.
Routine ClashBaseScript::UpdateUIWidgetAnchor(Ref<EdgeAnchors> widget, bool isTop, float fToValue) {
  const auto setEdge = [widget, isTop](float relative) {
    (isTop ? widget->top : widget->bottom) = EdgeAnchors::Edge{relative};
  };
  float relative = isTop ? 1 : 0;
  while (isTop ? relative >= fToValue : relative <= fToValue) {
    setEdge(relative);
    relative += isTop ? -kNarrowingStep : kNarrowingStep;
    co_await Wait(kNarrowingGap);
  }
  // Repeated float steps of 0.1 may miss the target by a hair, so the exact value is set last.
  setEdge(fToValue);
}

Routine ClashBaseScript::PlayDotAnimation(Ref<Widget> widget, Seconds timeDelay, Seconds T1,
                                          Seconds T2) {
  const Ref<GameObject> dot = widget->gameObject()->Child(kBorderDotName);
  // It has no place on the border until the bracket has its size.
  dot->SetActive(false);
  // Callers pass 0.5 s, about as long as the bracket takes to narrow in steps of 0.1 s.
  co_await Wait(timeDelay);
  dot->SetActive(true);
  for (;;) {
    Routine lap = LapOfBorder(widget, dot, T1, T2);
    co_await lap;
    PublishTableTopic(Orlo::Messages::Clash_05_a_End_Game, Constant::HOME_CLASH);
  }
}

}  // namespace varnock
