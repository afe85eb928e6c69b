/*
 * Fills in the score board's sheet: its size, the players, the points of each round, the totals
 * and the final ranks. Column k always belongs to seat k of arrayPlayer. LayOut has to run before
 * FillTotals and RevealRank, because both place their parts by the isTall_ that it sets. The two
 * Fill methods are routines that can pause between seats, so other code may run while the sheet is
 * half written.
 */
#include <fmt/core.h>
#include <algorithm>

#include "engine/Tween.h"
#include "engine/ui/Theme.h"
#include "foundation/util/SpriteSize.h"
#include "trickgame/Reports.h"
#include "trickgame/screens/VN_ShowScoreBoardScreen.h"
#include "trickgame/seat/VN_Player.h"

namespace varnock {
namespace {

struct SheetShape {
  float height, labelsY, totalRowY, totalY, rankY;
};
constexpr SheetShape kTallSheet{850, -12, -217, -217, -220};
constexpr SheetShape kShortSheet{730, -75, -95, -98, -98};
constexpr int kShortSheetRows = 3;

constexpr int kAvatarSize = 93;
constexpr float kRankX = -30;
// At the end of the game the total gives up about half its width to the rank beside it.
constexpr Vec2 kTotalSize{120, 48}, kTotalSizeBesideRank{58, 48};
constexpr Seconds kSeatInterval = 0.1;
constexpr Seconds kRankTime = 0.3;
constexpr Seconds kRatePromptDelay = 3;

void Write(Ref<Label> cell, float points) {
  cell->text = PointsText(points);
  cell->color = points < 0 ? kRed : kWhite;
}

// Falls onto the sheet from above it.
void Stamp(Ref<GameObject> object, Seconds delay) {
  object->SetActive(true);
  // The tweens of no length make the object invisible and five times its size at once. It then
  // stays unseen through the delay, before it fades in and shrinks to its normal size.
  Tween::Alpha(object, 0, 0);
  Tween::Scale(object, 5, 0);
  Tween::Alpha(object, 1, kRankTime)->delay = delay;
  Tween::Scale(object, 1, kRankTime)->delay = delay;
}

}  // namespace

void VN_ShowScoreBoardScreen::LayOut(int roundsLimit) {
  // Up to three rounds fit the short sheet. A limit of 5 takes the tall one and shows rows 0 to 4.
  isTall_ = roundsLimit > kShortSheetRows;
  const SheetShape& shape = isTall_ ? kTallSheet : kShortSheet;
  lbl_Title->text = "Score Board";
  sprt_BG->Height(shape.height);
  tr_Lables->position = {0, shape.labelsY};
  tr_lbl_Total->position = {0, shape.totalRowY};
  for (int row = 0; row < std::ssize(Lines); ++row) {
    Lines[row]->SetActive(row < roundsLimit);
    roundNames.at(row)->SetActive(row < roundsLimit);
  }
}

void VN_ShowScoreBoardScreen::ShowPlayers() {
  for (size_t k = 0; k < listClnPlayer.size(); ++k) {
    const Column& column = listClnPlayer[k];
    const Ref<VN_Player> seat = vn_InGameManager->arrayPlayer.at(k);
    column.lbl_PlayerName->text = seat->lbl_Name->text;
    column.PlayeriCon->spriteName = seat->m_PlayeriCon->spriteName;
    Util::SetObjectBySize(kAvatarSize, column.PlayeriCon);
  }
}

Routine VN_ShowScoreBoardScreen::FillRounds(int roundsLimit, bool isStaggered) {
  // A limit above the number of rows on the sheet is cut down, so the cells are not read past
  // their end.
  const int rows = std::min(roundsLimit, static_cast<int>(Lines.size()));
  for (int row = 0; row < rows; ++row) {
    for (size_t k = 0; k < listClnPlayer.size(); ++k) {
      // This is a copy, because the wait below lets other code change the seat's list before
      // points[row] is read.
      const std::vector<float> points = vn_InGameManager->arrayPlayer.at(k)->listRoundResult;
      if (row >= std::ssize(points)) continue;
      // Only a seat's newest result is delayed. With two rounds played, the first row appears at
      // once and the second fills in seat by seat, 0.1 seconds apart.
      if (isStaggered && row + 1 == std::ssize(points)) co_await Wait(kSeatInterval);
      Write(listClnPlayer[k].lbl_Round_Points.at(row), points[row]);
    }
  }
}

Routine VN_ShowScoreBoardScreen::FillTotals(bool isOver, bool isStaggered) {
  if (isOver) lbl_Title->text = "Final Ranks";
  for (size_t k = 0; k < listClnPlayer.size(); ++k) {
    if (isStaggered) co_await Wait(kSeatInterval);
    const Ref<VN_Player> seat = vn_InGameManager->arrayPlayer.at(k);
    const Ref<Label> total = listClnPlayer[k].lbl_Total_Point;
    // A seat without results keeps its total cell as it was and gets no zero.
    if (!seat->listRoundResult.empty()) Write(total, seat->GetTotalPoints());
    total->gameObject()->position = {0, (isTall_ ? kTallSheet : kShortSheet).totalY};
    total->pivot = isOver ? Side::Left : Side::Center;
    total->size = isOver ? kTotalSizeBesideRank : kTotalSize;
    total->style.size = isOver ? theme::kBodyText : theme::kHeadingText;
    if (!isOver) continue;
    RevealRank(listClnPlayer[k], seat->iCurrentPosition);
    // The prompt is asked for once, from the moment the first rank falls.
    if (k == 0) Invoke("ShowRateUrPopup", kRatePromptDelay, [this] { ShowRateUrPopup(); });
  }
}

void VN_ShowScoreBoardScreen::RevealRank(const Column& column, int position) {
  column.Rank->spriteName = fmt::format("Rank_{}", position);
  column.Rank->gameObject()->position = {kRankX, (isTall_ ? kTallSheet : kShortSheet).rankY};
  // Each place starts as the one before it lands, since a stamp also takes kRankTime: first after
  // 0.3 seconds, fourth after 1.2. A staggered sheet adds the column's own wait to that.
  Stamp(column.Rank, kRankTime * position);
  if (position == 1) Stamp(column.crown, kRankTime);
}

void VN_ShowScoreBoardScreen::HideRanks() {
  for (const Column& column : listClnPlayer) {
    column.Rank->SetActive(false);
    column.crown->SetActive(false);
  }
}

void VN_ShowScoreBoardScreen::CleanScore() {
  // The Fill methods skip cells that have no points yet, so text from an earlier game would stay
  // there unless it is cleared.
  for (const Column& column : listClnPlayer) {
    for (const Ref<Label>& cell : column.lbl_Round_Points) cell->text.clear();
    column.lbl_Total_Point->text.clear();
  }
}

void VN_ShowScoreBoardScreen::ShowOnlyButton(Ref<GameObject> button) {
  for (const Ref<GameObject>& each : {m_NextRoundButton, m_LobbyButton, m_NewGameButton}) {
    // Passing something other than these three buttons hides them all.
    each->SetActive(each == button);
  }
}

}  // namespace varnock
