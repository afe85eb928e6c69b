/*
 * Builds the pause menu as a drawer over a dimmed screen, with a column of rows for the score
 * board, the settings and the way back to the lobby. BuildRow places and returns each row, and
 * MenuButtonScript receives the rows together with the room and the screens that they lead to.
 */
#include "trickgame/scene/PauseMenuScene.h"

#include "foundation/navigation/BackKey.h"
#include "trickgame/scene/TrickParts.h"

namespace varnock {
namespace {

constexpr Vec2 kRowSize{440, 104};
constexpr float kEntryPitch = 124;

Ref<GameObject> BuildRow(ui::Parent list, std::string name, std::string caption, std::string icon,
                         Color accent) {
  // The place follows from the rows already in the list: the first is at 0, the second at -124 and
  // the third at -248. Without the score row the settings move up by themselves, but any other
  // child added to the list would leave a gap.
  const float y = -kEntryPitch * static_cast<float>(list->Children().size());
  const Ref<GameObject> row = ui::Picture(list, std::move(name), "Tile", {0, y}, kRowSize);
  ui::Picture(row, "Icon", std::move(icon), {-162, 0}, Vec2(52, 52))->color = accent;
  ui::Text(row, "Label", std::move(caption), {44, 1}, {304, 60},
           {.size = theme::kHeadingText, .align = TextAlign::Left});
  return ui::MakeButton(row);
}

}  // namespace

Ref<MenuButtonScript> BuildPauseMenu(Ref<GameObject> parent, const GameRoom& room,
                                     Ref<SettingsScript> settings, Ref<AlertPopupScript> alert,
                                     Ref<VN_ShowScoreBoardScreen> board) {
  const Ref<GameObject> root = ui::Hidden(ui::Layer(parent, "menuButtonScript", kPauseMenuDepth));
  const Ref<Widget> overlay = ui::Dimmer(root);
  overlay->gameObject()->name = "m_OverLay";
  // Ties the back key to the overlay, the same widget that the menu gets as m_OverLay, and not to
  // the close button on the panel.
  root->Add<Pellwick::BackKeyButtonHandler>()->closeButton = overlay;

  const Ref<Sprite> panel = ui::Picture(root, "m_MenuBG", "MenuDrawer");
  panel->gameObject()->Add<BoxCollider>();
  ui::Picture(panel, "Emblem", "Emblem", {0, 340}, Vec2(220, 220));
  ui::Picture(panel, "Wordmark", "Wordmark", {0, 155})->gameObject()->scale = {0.7, 0.7};

  const Ref<MenuButtonScript> menu = root->Add<MenuButtonScript>();
  menu->m_Widget = overlay;
  menu->m_OverLay = overlay;
  menu->m_MenuBG = panel;
  menu->room = room;
  menu->settingsScript = settings;
  menu->alertPopupScript = alert;
  menu->vn_ShowScoreBoardScreen = board;

  const Ref<GameObject> list = ui::Node(panel, "Rows", {0, -30});
  // Without a board, m_ScoreButton is never assigned here, so code that uses it has to allow for
  // an empty reference.
  if (board) {
    menu->m_ScoreButton = BuildRow(list, "m_ScoreButton", "Score Board", "IconScore", theme::kGold);
  }
  menu->m_SettingsButton =
      BuildRow(list, "m_SettingsButton", "Settings", "IconSettings", theme::kGold);
  menu->m_ExitLobbyButton =
      BuildRow(list, "m_ExitLobbyButton", "Exit to Lobby", "IconExit", theme::kWarning);

  menu->m_CloseButton =
      ui::IconButton(panel, "m_CloseButton", "IconClose", {268, 0}, 76, "RoundButtonRed");
  HoldToTop(menu->m_CloseButton, panel, -30);
  return menu;
}

}  // namespace varnock
