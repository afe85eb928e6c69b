/*
 * Builds the popup from which a player sends a gift, and returns the script that runs it.
 * BuildGiftPanel makes the frame, the receiver's name line and a scrolling grid, then stores the
 * pieces in the script's fields. The grid starts without cells: BuildGiftCell goes in as a
 * template, to be run for a cell when the script fills the grid.
 */
#include "threecard/scene/GiftPanelScene.h"

#include "engine/ui/Builders.h"
#include "foundation/navigation/BackKey.h"

namespace varnock {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kCell{172, 150}, kTile = kCell - Vec2(14, 14);
// Scaling both axes by 3 gives 516 by 450, so three rows of three show at once.
constexpr Vec2 kList = kCell * kColumns;

void BuildGiftCell(Ref<GameObject> cell) {
  ui::AddPicture(cell, "")->depth = 1;
  ui::SetDepth(ui::Picture(cell, "Tile", "Tile", {}, kTile), 0);
  ui::SetDepth(ui::Picture(cell, "Glow", "Glow", {}, Vec2(kTile.y, kTile.y)), 0);
  cell->Child("Glow")->Get<Sprite>()->color = theme::kGold.WithAlpha(0.3f);
  ui::MakeButton(cell);
}

}  // namespace

Ref<GiftScreenScript> BuildGiftPanel(Ref<GameObject> root) {
  const ui::PopupParts popup =
      ui::Popup(root, "giftScreenScript",
                {.title = "Send a gift", .size = {600, 640}, .closeButton = "m_CloseButton"});
  popup.root->Add<Pellwick::BackKeyButtonHandler>()->closeButton = popup.close;

  const Ref<GiftScreenScript> panel = popup.root->Add<GiftScreenScript>();
  panel->m_CloseButton = popup.close;
  const Ref<Sprite> tag = ui::Picture(popup.box, "Receiver", "Inset", {0, 222}, Vec2(502, 68));
  ui::Text(tag, "To", "To", {-206, 0}, {50, 40}, {.color = theme::kMuted});
  panel->lbl_PlayerName =
      ui::Text(tag, "lbl_PlayerName", "", {}, {350, 46},
               {.size = 32, .color = theme::kGold, .weight = FontWeight::Black, .maxLines = 1});

  const Ref<ScrollView> list = ui::ScrollList(popup.box, "m_ScrollView", {0, -54}, kList);
  panel->m_Grid = ui::Grid(list->content, "m_Grid", {}, kCell, kColumns);
  panel->prfb_GiftItem = {"Gift", BuildGiftCell};
  return panel;
}

}  // namespace varnock
