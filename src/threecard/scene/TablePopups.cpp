/*
 * Builds four overlays of the table: the connecting screen, the side show request, the low chips
 * warning and the table limits. Each function makes its frame, adds labels and buttons, and stores
 * them in the dealer, the local seat or a script on the overlay. The timer and the limits start as
 * empty labels. The three popups tie the back key to the button that declines or closes, through
 * CloseOnBackKey, whereas the connecting screen has no button and adds no such handler.
 */
#include "foundation/navigation/BackKey.h"
#include "threecard/hud/ConnectingAnimation.h"
#include "threecard/hud/LowChipsScript.h"
#include "threecard/hud/TableInfoScript.h"
#include "threecard/scene/TableParts.h"
#include "threecard/seats/PlayerEntity.h"

namespace varnock::table_parts {
namespace {

constexpr Vec2 kNoAt{-135, -104}, kYesAt{135, -104};

void CloseOnBackKey(const ui::PopupParts& popup, Ref<GameObject> button) {
  popup.root->Add<Pellwick::BackKeyButtonHandler>()->closeButton = button;
}

Ref<Sprite> BuildFiller(ui::Parent indicator, int number) {
  // Subtracting 2.5 centres the four bars: numbers 1 to 4 give x = -126, -42, 42 and 126.
  const Vec2 at{(number - 2.5) * 84, 0};
  // A faint copy of the bar lies at the same place, so the empty part of the filler still shows as
  // a track.
  ui::Picture(indicator, "Track", "ConnectingBar", at)->color = kWhite.WithAlpha(0.2f);
  const auto bar = ui::Picture(indicator, "Filler_" + std::to_string(number), "ConnectingBar", at);
  bar->color = theme::kGold;
  bar->fill = Fill::Horizontal;
  bar->fillAmount = 0;
  return bar;
}

Ref<Label> BuildLimitRow(ui::Parent box, int row, std::string name, std::string caption) {
  // Rows 0 to 3 sit at y = 108, 24, -60 and -144; the pitch of 84 leaves 12 between tiles 72 high.
  const auto tile = ui::Picture(box, "Row", "Inset", {0, 108 - 84 * row}, Vec2(500, 72));
  ui::Text(tile, "Caption", std::move(caption), {-100, 0}, {250, 44}, {.align = TextAlign::Left});
  // The caption's box ends at x = 25, where this one begins, so the two boxes meet without
  // overlapping.
  return ui::Text(
      tile, std::move(name), "", {125, 0}, {200, 44},
      {.size = 32, .color = theme::kGold, .weight = FontWeight::Black, .align = TextAlign::Right});
}

}  // namespace

void BuildConnectingScreen(ui::Parent root, DealerEntity& dealer) {
  // One depth below the top buttons, which stay visible over the dimmer.
  const Ref<GameObject> screen = ui::Layer(root, "m_ConnectingScreen", kConnectingDepth);
  dealer.m_ConnectingScreen = screen;
  ui::Dimmer(screen);
  ui::Text(screen, "Label", "Connecting...", {}, {500, 50},
           {.size = theme::kHeadingText, .shadow = true});
  const auto indicator = ui::Node(screen, "Indicator", {0, -60})->Add<ConnectingAnimation>();
  indicator->Filler_1 = BuildFiller(indicator, 1);
  indicator->Filler_2 = BuildFiller(indicator, 2);
  indicator->Filler_3 = BuildFiller(indicator, 3);
  indicator->Filler_4 = BuildFiller(indicator, 4);
}

void BuildSideShowPopup(ui::Parent root, DealerEntity& dealer) {
  const ui::PopupParts popup =
      ui::Popup(root, "m_SideShowPopup", {.title = "Side Show", .size = {600, 360}, .at = {0, 90}});
  dealer.m_SideShowPopup = popup.root;
  ui::Text(popup.box, "Question", "You are asked to compare hands.", {0, 66}, {520, 50},
           {.size = 32});
  dealer.lbl_RemainingTimer =
      ui::Text(popup.box, "lbl_RemainingTimer", "", {0, 4}, {400, 44}, {.color = theme::kGold});
  dealer.m_RejectSideShowButtn =
      ui::Button(popup.box, "m_RejectSideShowButtn", "Reject", kNoAt, ui::ButtonLook::Red);
  dealer.m_AcceptSideShowButton =
      ui::Button(popup.box, "m_AcceptSideShowButton", "Accept", kYesAt, ui::ButtonLook::Green);
  // The back key is tied to Reject, so that backing out does not accept the comparison.
  CloseOnBackKey(popup, dealer.m_RejectSideShowButtn);
}

void BuildLowChipsPopup(ui::Parent root, PlayerEntity& seat) {
  const ui::PopupParts popup =
      ui::Popup(root, "m_LowChipsPopup", {.title = "Low Chips", .size = {600, 360}});
  const Ref<LowChipsScript> script = popup.root->Add<LowChipsScript>();
  seat.m_LowChipsPopup = popup.root;
  seat.lbl_LowChipsMsg = ui::Text(popup.box, "lbl_LowChipsMsg", "You are running low on chips.",
                                  {0, 36}, {520, 100}, {.size = 32});
  // The same button goes into the popup's script and the seat, so both refer to one object.
  script->m_CancelButton = seat.LowChiupsCancelButton =
      ui::Button(popup.box, "m_CancelButton", "Cancel", kNoAt, ui::ButtonLook::Navy);
  script->m_BuyButton = seat.LowChiupsBuyButton =
      ui::Button(popup.box, "m_BuyButton", "Buy", kYesAt);
  CloseOnBackKey(popup, script->m_CancelButton);
}

Ref<GameObject> BuildTableInfoPopup(ui::Parent root) {
  const ui::PopupParts popup =
      ui::Popup(root, "m_TabaleInfoShowPopup",
                {.title = "Table Info", .size = {580, 440}, .closeButton = "m_CloseButton"});
  const Ref<TableInfoScript> info = popup.root->Add<TableInfoScript>();
  info->m_CloseButton = popup.close;
  info->lbl_TableBoot = BuildLimitRow(popup.box, 0, "lbl_TableBoot", "Boot");
  info->lbl_TableBlindLimit = BuildLimitRow(popup.box, 1, "lbl_TableBlindLimit", "Blind Limit");
  info->lbl_TableChallLimit = BuildLimitRow(popup.box, 2, "lbl_TableChallLimit", "Chaal Limit");
  info->lbl_TablePotLimit = BuildLimitRow(popup.box, 3, "lbl_TablePotLimit", "Pot Limit");
  CloseOnBackKey(popup, popup.close);
  return popup.root;
}

}  // namespace varnock::table_parts
