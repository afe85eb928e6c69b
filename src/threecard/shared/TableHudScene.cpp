/*
 * Assembles the HUD objects and hands their references to TableHud, which uses its buttons and
 * popups without null checks, so each one is assigned here before the HUD is returned.
 */
#include "threecard/shared/TableHudScene.h"

#include "core/scene/AlertPopup.h"
#include "engine/ui/Builders.h"
#include "home/scene/StorePopup.h"

namespace varnock {

Ref<TableHud> BuildTableHud(Ref<GameObject> root, const GameRoom& room) {
  constexpr float kInset = 56;
  const Ref<TableHud> hud = ui::Node(root, "Hud")->Add<TableHud>(room);
  const Ref<GameObject> buttons = ui::Layer(hud, "Buttons", theme::kHudDepth);
  // The anchors are kept because TableHud shifts them on notched screens, and the buttons, being
  // their children, move along.
  hud->_TopLeft = ui::Pinned(buttons, "_TopLeft", Side::TopLeft)->Get<Anchor>();
  hud->_TopRight = ui::Pinned(buttons, "_TopRight", Side::TopRight)->Get<Anchor>();
  // The inset points inwards from each corner: down for both, right for the left one and left for
  // the right one.
  hud->m_BackButton = ui::IconButton(hud->_TopLeft, "m_BackButton", "IconBack", {kInset, -kInset});
  hud->m_StoreButton =
      ui::IconButton(hud->_TopRight, "m_StoreButton", "IconStore", {-kInset, -kInset});
  hud->storeScript = BuildStorePopup(root);
  hud->alertPopupScript = BuildAlertPopup(root);
  return hud;
}

Ref<GameObject> BuildConnectingScreen(Ref<GameObject> root) {
  const Ref<GameObject> screen = ui::Layer(root, "m_ConnectingScreen", theme::kHudDepth - 1);
  ui::Dimmer(screen);
  ui::Spinner(screen, "Spinner", {0, 50});
  ui::Text(screen, "Label", "Connecting...", {0, -50}, {500, 50},
           {.size = theme::kHeadingText, .shadow = true});
  return screen;
}

}  // namespace varnock
