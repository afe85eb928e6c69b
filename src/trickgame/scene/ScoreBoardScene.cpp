/*
 * Builds the score board: a strip for each round and one for the total, crossed by a column for
 * each seat. BuildRows makes the strips and round names, and BuildColumn the avatar, name, points
 * and rank of one seat. Both take their places from ColumnX and RowY, which keeps points and
 * strips aligned. The parts are stored in the board in seat and round order, so the loops must
 * append in that order.
 */
#include <fmt/core.h>

#include "foundation/navigation/BackKey.h"
#include "rules/TrickRules.h"
#include "rules/TrickScore.h"
#include "trickgame/scene/Prompts.h"
#include "trickgame/scene/TrickParts.h"
#include "trickgame/screens/VN_ShowScoreBoardScreen.h"

namespace varnock {
namespace {

using Board = VN_ShowScoreBoardScreen;

constexpr Vec2 kBoardSize{696, 850};
constexpr float kSheetWidth = 656;
constexpr float kRoundColumnX = -266, kFirstColumnX = -144, kColumnPitch = 134;
constexpr float kFirstRowY = 103, kRowPitch = 61;
constexpr float kAvatarY = 238, kNameY = 164;
constexpr ui::TextLook kCaption{.size = 24, .color = theme::kMuted, .maxLines = 1};

// Seats 0 to 3 come out at -144, -10, 124 and 258. The round names stand to the left of them at
// -266.
float ColumnX(int seat) { return kFirstColumnX + kColumnPitch * static_cast<float>(seat); }
// Counts rows from 0 downward: row 0 is at 103, row 1 at 42 and row 2 at -19.
float RowY(int row) { return kFirstRowY - kRowPitch * static_cast<float>(row); }

Ref<Sprite> BuildStrip(ui::Parent labels, std::string name, std::string picture, float y,
                       float height) {
  const Ref<Sprite> strip =
      ui::Picture(labels, std::move(name), std::move(picture), {0, y}, Vec2(kSheetWidth, height));
  // Seat 0 gets a stronger tint, which marks the player's own column, as the gold name in
  // BuildColumn does. Cells are 6 narrower than the pitch, so that neighbours do not touch.
  for (int seat = 0; seat < rules::kTrickSeats; ++seat) {
    ui::Picture(strip, "Cell", "RoundedRect", {ColumnX(seat), 0},
                Vec2(kColumnPitch - 6, height - 10))
        ->color = theme::kBlue.WithAlpha(seat == 0 ? 0.22f : 0.08f);
  }
  return strip;
}

void BuildRows(Ref<Board> board) {
  const Ref<GameObject> labels = board->tr_Lables;
  for (int row = 0; row < rules::kRoundsPerGame; ++row) {
    board->Lines.push_back(
        BuildStrip(labels, fmt::format("Line_{}", row + 1), "ScoreRow", RowY(row), kRowPitch - 5));
  }
  // Height 0 is only a starting place, as it falls among the round rows. The total points and the
  // rank in BuildColumn start at the origin in the same way.
  board->tr_lbl_Total = BuildStrip(labels, "tr_lbl_Total", "TotalRow", 0, 80);
  ui::Text(board->tr_lbl_Total, "Label", "Total", {kRoundColumnX, 0}, {110, 44},
           {.color = theme::kGold, .weight = FontWeight::Black});

  // The node carries the column's x, so the names below it need only their row's y.
  const Ref<GameObject> names = ui::Node(labels, "Cln_Round", {kRoundColumnX, 0});
  for (int row = 0; row < rules::kRoundsPerGame; ++row) {
    board->roundNames.push_back(ui::Text(names, fmt::format("lbl_Round_{}", row + 1),
                                         fmt::format("Round {}", row + 1), {0, RowY(row)},
                                         {110, 40}, kCaption));
  }
}

Board::Column BuildColumn(ui::Parent labels, int seat) {
  // Everything in the column hangs from this node, so moving it moves the whole column, and the
  // parts have x 0.
  const Ref<GameObject> root =
      ui::Node(labels, fmt::format("Cln_Player_{}", seat), {ColumnX(seat), 0});
  Board::Column column;
  column.PlayeriCon = ui::Avatar(root, "PlayeriCon", {0, kAvatarY}, 93);
  // The crown and the rank start hidden, as nobody has won or been ranked when the board is built.
  column.crown = ui::Hidden(ui::Picture(root, "Crown", "WinnerCrown", {0, kAvatarY + 60}));
  column.lbl_PlayerName =
      ui::Text(root, "lbl_PlayerName", "", {0, kNameY}, {kColumnPitch - 8, 34},
               {.size = 24, .color = seat == 0 ? theme::kGold : theme::kIvory, .maxLines = 1});
  for (int row = 0; row < rules::kRoundsPerGame; ++row) {
    column.lbl_Round_Points.push_back(ui::Text(root, fmt::format("lbl_Round_{}_Point", row + 1), "",
                                               {0, RowY(row)}, {120, 44},
                                               {.size = 32, .weight = FontWeight::Black}));
  }
  column.lbl_Total_Point =
      ui::Text(root, "lbl_Total_Point", "", {}, {}, {.weight = FontWeight::Black, .maxLines = 1});
  column.Rank = ui::Hidden(ui::Picture(root, "Rank", "Rank_1", {}, Vec2(50, 61)));
  return column;
}

// Each button is attached to the frame's parent and held to the frame's lower edge. All three get
// the same place, so showing two at once would lay one over the other.
Ref<GameObject> BuildButton(Ref<Board> board, std::string name, std::string caption) {
  const Ref<GameObject> button =
      ui::Button(board->sprt_BG->gameObject()->Parent(), std::move(name), std::move(caption), {},
                 ui::ButtonLook::Gold, {380, 88});
  HoldToBottom(button, board->sprt_BG, 44);
  return button;
}

}  // namespace

Ref<Board> BuildScoreBoard(ui::Parent root, Ref<VN_InGameManager> game) {
  const ui::PopupParts popup =
      ui::Popup(root, "vn_ShowScoreBoardScreen",
                {.title = "Score Board", .size = kBoardSize, .depth = kScoreBoardDepth});
  const Ref<Board> board = popup.root->Add<Board>();
  board->vn_InGameManager = game;
  // Built under the root and not inside the board's popup, so hiding the board does not hide it.
  board->rateUsPopup = BuildRateUsPopup(root);
  board->lbl_Title = popup.title;
  // Frame, Shadow and Ribbon are the names that ui::Popup gives its parts. The shadow and the
  // ribbon are held to the frame, so that they keep to it when its size changes.
  board->sprt_BG = popup.box->Child("Frame")->Get<Sprite>();
  HoldAround(popup.box->Child("Shadow"), board->sprt_BG, 40);
  HoldToTop(popup.box->Child("Ribbon"), board->sprt_BG, 38);

  // The labels get a node of their own inside the sheet, so they can be moved without touching the
  // sheet's offset of 30.
  board->tr_Lables = ui::Node(ui::Node(popup.box, "Sheet", {0, 30}), "tr_Lables");
  BuildRows(board);
  for (int seat = 0; seat < rules::kTrickSeats; ++seat) {
    board->listClnPlayer.push_back(BuildColumn(board->tr_Lables, seat));
  }

  board->m_NextRoundButton = BuildButton(board, "m_NextRoundButton", "Ok");
  board->m_LobbyButton = BuildButton(board, "m_LobbyButton", "Lobby");
  board->m_NewGameButton = BuildButton(board, "m_NewGameButton", "New Game");
  // The label belongs to the next-round button, so a new caption there also changes what the
  // button says.
  board->lbl_OkButton = board->m_NextRoundButton->GetInChildren<Label>();
  // Sits on a hidden node of its own, so the back key can be turned on and off apart from the
  // button that it stands for.
  board->m_MenuBackKey = ui::Hidden(ui::Node(popup.root, "m_MenuBackKey"));
  board->m_MenuBackKey->Add<Pellwick::BackKeyButtonHandler>()->closeButton =
      board->m_NextRoundButton;
  return board;
}

}  // namespace varnock
