/*
 * Builds the alert popup with its badge, message and three buttons, and hands the parts to the
 * AlertPopupScript that runs it.
 */
#include "core/scene/AlertPopup.h"

#include "engine/ui/Builders.h"
#include "foundation/navigation/BackKey.h"

namespace varnock {

Ref<AlertPopupScript> BuildAlertPopup(Ref<GameObject> parent, std::string name) {
  constexpr float kButtonRow = -110;
  const ui::PopupParts popup =
      ui::Popup(parent, std::move(name), {.size = {600, 380}, .depth = theme::kAlertDepth});
  const Ref<AlertPopupScript> alert = popup.root->Add<AlertPopupScript>();

  const Ref<Sprite> badge = ui::Picture(popup.box, "Badge", "RoundButton", {0, 190}, Vec2(88, 88));
  ui::Picture(badge, "Icon", "IconInfo", {}, Vec2(52, 52))->color = theme::kGold;
  alert->lbl_Msg = ui::Text(popup.box, "lbl_Msg", "", {0, 42}, {520, 180}, {.size = 32});
  alert->m_OkButton = ui::Button(popup.box, "m_OkButton", "Ok", {0, kButtonRow});
  alert->m_NegativeButton =
      ui::Button(popup.box, "m_NegativeButton", "No", {-135, kButtonRow}, ui::ButtonLook::Navy);
  alert->m_PositiveButton = ui::Button(popup.box, "m_PositiveButton", "Yes", {135, kButtonRow});

  // The dimmer is found by the name Popup gave it and then renamed, so the lookup has to come
  // first.
  alert->m_OverLay = popup.root->Child("Dimmer");
  alert->m_OverLay->name = "m_OverLay";
  OnClick(alert->m_OverLay, Bind(alert, &AlertPopupScript::CloseOnClrTap));
  // The back key is tied to the overlay, so it takes the same way out as a tap there, through
  // CloseOnClrTap.
  popup.root->Add<Pellwick::BackKeyButtonHandler>()->closeButton = alert->m_OverLay;
  return alert;
}

}  // namespace varnock
