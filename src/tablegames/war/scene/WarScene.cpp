/*
 * Puts War's whole scene together under one root and wires the pieces to each other. The startup
 * objects and the backdrop come first, then the screen component, the board, the seats on the
 * board, and the hidden panels. BuildSeats fills fields of both the screen and the board, so both
 * must exist before it runs. Nothing is shown or started here beyond what the builders do
 * themselves.
 */
#include "tablegames/war/scene/WarScene.h"

#include "core/popups/AlertPopupScript.h"
#include "core/scene/StartupObjects.h"
#include "tablegames/war/CardWarScreen.h"
#include "tablegames/war/scene/WarParts.h"
#include "threecard/shared/Chips.h"
#include "threecard/shared/TableHudScene.h"

namespace varnock {
namespace {

constexpr int kOtherSeats = 8, kSeatsPerColumn = 4;
constexpr Vec2 kSeatCell{136, 120};
constexpr float kSeatColumnX = 282, kSeatColumnY = 280;

Ref<GridLayout> BuildSideArea(Ref<GameObject> side, std::string name, float x) {
  const Ref<GridLayout> area = ui::Grid(side, std::move(name), {x, 0}, kSeatCell, 1);
  area->pivot = Side::Center;
  return area;
}

// The eight other seats hang from one node at the board's centre, while the player's own seat goes
// in the board's strip.
void BuildSeats(CardWarScreen& screen, WarBaseScript& board) {
  const Ref<GameObject> seats = ui::Node(board.PlayerPos, "Seats", war::kBoardCentre);
  board.m_RedSeats = ui::Node(seats, "m_RedSeats", {0, kSeatColumnY});
  board.m_BlackSeats = ui::Node(seats, "m_BlackSeats", {0, -kSeatColumnY});
  screen.RedLeftTable = BuildSideArea(board.m_RedSeats, "RedLeftTable", -kSeatColumnX);
  screen.RedRightTable = BuildSideArea(board.m_RedSeats, "RedRightTable", kSeatColumnX);
  screen.BlackLeftTable = BuildSideArea(board.m_BlackSeats, "BlackLeftTable", -kSeatColumnX);
  screen.BlackRightTable = BuildSideArea(board.m_BlackSeats, "BlackRightTable", kSeatColumnX);

  screen.slot_0 = war::BuildOwnSeat(board._Player, {-284, 66});
  for (int i = 0; i < kOtherSeats; ++i) {
    // Seats 0 to 3 fill the left column and 4 to 7 the right, from the top down. Seat 0 stands at
    // y 280 + 1.5 * 120 = 460 and seat 3 at 280 - 1.5 * 120 = 100, so each column is centred on
    // the red areas.
    const Vec2 at{i < kSeatsPerColumn ? -kSeatColumnX : kSeatColumnX,
                  kSeatColumnY + (1.5 - i % kSeatsPerColumn) * kSeatCell.y};
    screen.otherSlots.push_back(war::BuildOtherSeat(seats, "slot_" + std::to_string(i + 1), at));
  }
}

}  // namespace

void BuildWarScene(Ref<GameObject> root) {
  AddStartupObjects(root, BackKeyUse::ReadByScene);
  ui::Backdrop(root, "WarBackdrop", false);

  const Ref<CardWarScreen> screen = ui::Node(root, "CardWarScreen")->Add<CardWarScreen>();
  const Ref<WarBaseScript> board = war::BuildBoard(root);
  BuildSeats(*screen, *board);
  board->cardWarScreen = screen;
  board->winScreenScript = war::BuildResultScreen(root);
  board->warVsSCreenScript = war::BuildSideChoice(root);
  // The side choice hides the result screen each time it opens, so it needs this reference before
  // it is first shown.
  board->warVsSCreenScript->warWinScreenScript = board->winScreenScript;

  screen->baseScript = board;
  screen->prf_Chip = ChipTemplate(84);
  screen->m_WaitModal = war::BuildWaitModal(root);
  screen->m_ConnectingScreen = BuildConnectingScreen(root);
  screen->alertPopupScript = BuildTableHud(root, kWarRoom)->alertPopupScript;
}

}  // namespace varnock
