/*
 * Assembles the Clash scene under one root and connects the screen, which listens to the room,
 * with the view that shows the game. Two lines at the top and bottom of the screen carry the
 * seats, so that these follow the edges, while the board and the stake are placed in the view
 * itself. Both seats come from the same builder and differ in plate, name and vibration. The order
 * matters where one part reads another: the local seat is stored before the hand is built.
 */
#include "tablegames/clash/scene/ClashScene.h"

#include "core/scene/StartupObjects.h"
#include "core/scene/TableWidgets.h"
#include "tablegames/clash/ClashWarScreen.h"
#include "tablegames/clash/scene/ClashParts.h"
#include "threecard/shared/Chips.h"
#include "threecard/shared/TableHudScene.h"

namespace varnock {
namespace clash_scene {
namespace {

// The seats and the stake stand one above the other, to the left of the board.
constexpr float kSideX = -238;
constexpr float kSideWidth = 204;
constexpr int kPrizeDepth = 5;

// A line across the top (1) or the bottom (0) of the screen, to hang things from.
Ref<EdgeAnchors> ScreenEdge(ui::Parent parent, std::string name, float relative) {
  const auto edge = ui::Area(parent, std::move(name), {}, {})->gameObject()->Add<EdgeAnchors>();
  // The same value for both leaves a line without height, so children are placed by their distance
  // from the edge. ClashWarScreen later sets both again on notched screens, which moves all that
  // hangs there.
  edge->top = edge->bottom = {relative};
  return edge;
}

Ref<ClashPlayerScript> BuildSeat(ui::Parent container, bool isYou) {
  ui::Picture(container, "Plate", isYou ? "ClashPlateBlue" : "ClashPlateRed", {0, -68},
              Vec2(kSideWidth, 292));
  const auto seat =
      ui::Node(container, isYou ? "CPS_Player" : "CPS_Opponent")->Add<ClashPlayerScript>();
  seat->PlayerIcon = ui::Avatar(seat, "PlayerIcon", {}, ClashPlayerScript::kAvatarSize);
  seat->timer = BuildTurnRing(seat, {}, 122);
  // Only the local player's own turn makes the device vibrate.
  seat->timer->vibrates = isYou;
  seat->lbl_PlayerName = PlayerName(seat, "lbl_PlayerName", {0, -84}, kSideWidth - 24, 28);
  seat->lbl_PlayerPot = ChipCount(seat, "lbl_PlayerPot", {0, -130}, {170, 42});
  seat->lbl_Score = ui::Text(seat, "lbl_Score", "", {0, -178}, {kSideWidth - 24, 34},
                             {.size = 26, .maxLines = 1, .shadow = true});

  // The prize has a layer of its own, so that it lies in front of the seat it belongs to.
  seat->lbl_Prize = ui::Text(ui::Layer(seat, "Prize", kPrizeDepth), "lbl_Prize", "", {}, {164, 46},
                             {.size = 36, .color = theme::kBrown, .weight = FontWeight::Black});
  // Behind the text, although it is the text's child.
  ui::Picture(seat->lbl_Prize, "Badge", "ClashBadge", {}, Vec2(196, 68))->depth = -1;
  // Scale 0 keeps the prize and its badge out of sight until it is scaled up.
  seat->lbl_Prize->gameObject()->scale = {};
  return seat;
}

void BuildStake(ui::Parent parent, Vec2 at, ClashBaseScript& view) {
  const Ref<GameObject> stake = ui::Picture(parent, "Stake", "ClashStake", at);
  view.m_OnBootChipPoint = ui::Node(stake, "m_OnBootChipPoint", {0, 40});
  view.lbl_TotalBet = ui::Text(stake, "lbl_TotalBet", "", {0, -50}, {116, 36},
                               {.color = theme::kGold, .weight = FontWeight::Black, .maxLines = 1});
  view.prf_Chip = ChipTemplate(96);
}

}  // namespace

Ref<Label> PlayerName(ui::Parent parent, std::string name, Vec2 at, float width, float textSize) {
  // The box is 1.3 times the text size high, which leaves room for one line with its descenders.
  return ui::Text(parent, std::move(name), "", at, {width, textSize * 1.3},
                  {.size = textSize, .weight = FontWeight::Black, .maxLines = 1, .shadow = true});
}

// Sizes follow the pill's height. In a pill of 170 by 42 the icon is 29.4 wide and centred at -60;
// the text box is 111.2 wide and centred at 14.7, so it begins about 4 to the right of the icon.
Ref<Label> ChipCount(ui::Parent parent, std::string name, Vec2 at, Vec2 size) {
  const Ref<GameObject> pill = ui::Picture(parent, "Chips", "Pill", at, size);
  const float icon = size.y * 0.7f;
  ui::Picture(pill, "Icon", "IconChips", {icon * 0.85 - size.x / 2, 0}, Vec2(icon, icon));
  return ui::Text(pill, std::move(name), "", {icon / 2, 0}, {size.x - 2 * icon, size.y},
                  {.size = size.y * 0.6f, .color = theme::kGold, .maxLines = 1});
}

}  // namespace clash_scene

void BuildClashScene(Ref<GameObject> root) {
  using namespace clash_scene;
  AddStartupObjects(root, BackKeyUse::ReadByScene);
  ui::Backdrop(root, "ClashBackdrop", false);

  const auto screen = ui::Node(root, "ClashWarScreen")->Add<ClashWarScreen>();
  const auto view = screen->baseView = ui::Node(root, "baseView")->Add<ClashBaseScript>();
  screen->_Opponent = ScreenEdge(view, "_Opponent", 1);
  screen->_Player = ScreenEdge(view, "_Player", 0);

  ui::Picture(screen->_Opponent, "Title", "ClashTitle", {0, -54});
  view->m_OpponentContainer = ui::Node(screen->_Opponent, "m_OpponentContainer", {kSideX, -186});
  view->CPS_Opponent = BuildSeat(view->m_OpponentContainer, false);
  view->m_PlayerContainer = ui::Node(screen->_Player, "m_PlayerContainer", {kSideX, 432});
  view->CPS_Player = BuildSeat(view->m_PlayerContainer, true);

  BuildBoard(view, *view);
  // At the height of the board's centre line, which kBoardAt also puts at 55.
  BuildStake(view, {kSideX, 55}, *view);
  // Hung from the bottom line, so the hand moves up with the local seat when that line is raised.
  BuildHand(screen->_Player, {0, 108}, *view);
  view->clashVsSCreenScript = BuildVsScreen(root);
  view->clashWinScreenScript = BuildResultScreen(root);

  screen->m_ConnectingScreen = BuildConnectingScreen(root);
  // The popup comes with the table's HUD and is what the connection check in ClashWarScreen::Start
  // is given.
  screen->alertPopupScript = BuildTableHud(root, kClashRoom)->alertPopupScript;
}

}  // namespace varnock
