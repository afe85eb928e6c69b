/*
 * Builds the buttons around the three-card table and the popups they open. BuildHud first puts the
 * tip, chat and emoji buttons on the dealer's own object, then the corner buttons and the bonus on
 * a layer of their own, and last the store, settings, pause and table info popups. The results go
 * into fields of the HUD script, the dealer and the dealer's local seat, so that seat has to exist
 * beforehand.
 */
#include "core/scene/SettingsPopup.h"
#include "foundation/util/Chips.h"
#include "home/scene/StorePopup.h"
#include "threecard/hud/BonusScript.h"
#include "threecard/hud/InGameHudScript.h"
#include "threecard/scene/TableParts.h"
#include "threecard/seats/PlayerEntity.h"
#include "trickgame/scene/PauseMenuScene.h"

namespace varnock::table_parts {
namespace {

constexpr float kCornerInset = 52, kButtonPitch = 84;

// For a button that this table has no use for.
Ref<GameObject> Faded(Ref<GameObject> button) {
  // Only the opacity changes here; the touch handling is left as it was.
  button->Alpha(0.45);
  return button;
}

Ref<BonusScript> BuildBonus(ui::Parent parent, Vec2 at) {
  const Ref<GameObject> root = ui::Node(parent, "bonusScript", at);
  const Ref<BonusScript> bonus = root->Add<BonusScript>();
  bonus->lbl_RemainingTimer =
      ui::Text(root, "lbl_RemainingTimer", "", {96, -14}, {104, 30}, {.size = theme::kSmallText});
  // The negative depth puts the plate behind the timer text that is its parent.
  ui::Picture(bonus->lbl_RemainingTimer, "Plate", "Pill", {-10, 0}, Vec2(140, 40))->depth = -1;
  bonus->GiftButton = ui::Picture(root, "GiftButton", "GiftButtonClose");
  ui::MakeButton(bonus->GiftButton);

  const Ref<GameObject> spout = ui::Node(root, "Spout", {112, -104});
  bonus->lbl_Reward = ui::Hidden(
      ui::Text(spout, "lbl_Reward", "+" + Util::GetChipInString(BonusScript::kReward), {},
               {130, 44}, {.size = 32, .color = theme::kGold, .weight = FontWeight::Black}));
  // The plate below is a child of this label, so it shows and hides with it; depth 2 over 1 keeps
  // the text in front.
  bonus->lbl_Reward->depth = 2;
  ui::Picture(bonus->lbl_Reward, "Plate", "PotPlate", {}, Vec2(144, 56))->depth = 1;
  return bonus;
}

Ref<InGameHudScript> BuildTopButtons(ui::Parent root, DealerEntity& dealer) {
  const Ref<GameObject> layer = ui::Layer(root, "Hud", kTopButtonsDepth);
  const Ref<GameObject> left = ui::Pinned(layer, "_TopLeft", Side::TopLeft);
  const Ref<GameObject> right = ui::Pinned(layer, "_TopRight", Side::TopRight);
  dealer._TopLeft = left->Get<Anchor>();
  dealer._TopRight = right->Get<Anchor>();
  const auto button = [&](Ref<GameObject> corner, int place, const char* name, const char* icon) {
    // Places count from the corner towards the middle of the screen: place 1 on the left gives x =
    // 52 + 84 = 136, and place 2 on the right gives -(52 + 168) = -220.
    const float inward = kCornerInset + kButtonPitch * static_cast<float>(place);
    return ui::IconButton(corner, name, icon, {corner == left ? inward : -inward, -kCornerInset});
  };

  const Ref<InGameHudScript> hud = layer->Add<InGameHudScript>();
  hud->m_MenuButton = button(left, 0, "m_MenuButton", "IconMenu");
  hud->m_StoreButton = button(left, 1, "m_StoreButton", "IconStore");
  hud->m_SettingsButton = button(right, 0, "m_SettingsButton", "IconSettings");
  hud->m_RuleButton = Faded(button(right, 2, "m_RuleButton", "IconHelp"));
  // The dealer's chat button is the one that opens the panel.
  hud->m_ChatButton = ui::Hidden(button(right, 3, "m_ChatButton", "IconChat"));
  OnClick(hud->m_SettingsButton, Bind(hud, &InGameHudScript::SettingsButonOnTap));

  // Takes place 1, between settings and rules, but belongs to the local seat's script, not to the
  // HUD's.
  dealer.playerEntity->m_TabaleInfoButton = button(right, 1, "m_TabaleInfoButton", "IconInfo");
  dealer.playerEntity->bonusScript = BuildBonus(left, {56, -140});
  return hud;
}

void BuildTableButtons(DealerEntity& dealer) {
  const Ref<GameObject> root = ui::Layer(dealer.gameObject(), "Buttons", 1);
  dealer.m_TipButton =
      ui::Button(root, "m_TipButton", "TIP", {142, 484}, ui::ButtonLook::Gold, {104, 64});
  dealer.m_ChatButton = ui::IconButton(root, "m_ChatButton", "IconChat", {300, -366});
  dealer.m_EmojiButton = Faded(ui::IconButton(root, "m_EmojiButton", "IconEmoji", {300, -454}));
}

}  // namespace

void BuildHud(ui::Parent root, DealerEntity& dealer, Ref<AlertPopupScript> alert) {
  BuildTableButtons(dealer);
  const Ref<InGameHudScript> hud = BuildTopButtons(root, dealer);
  hud->storeScript = BuildStorePopup(root);
  hud->settingsScript = BuildSettingsPopup(root);
  hud->settingsScript->liveRoom = kThreeCardRoom;
  // The pause menu is handed the settings popup, so settings must be built before it.
  hud->menuButtonScript = BuildPauseMenu(root, kThreeCardRoom, hud->settingsScript, alert);
  dealer.playerEntity->m_TabaleInfoShowPopup = BuildTableInfoPopup(root);
}

}  // namespace varnock::table_parts
