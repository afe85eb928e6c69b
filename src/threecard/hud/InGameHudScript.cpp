/*
 * Connects the buttons of the table's HUD to the menu and the store. AddEvent, run from Start,
 * makes every connection here except the settings button's, which is left to the scene, and gives
 * the store a callback into the HUD.
 */
#include "threecard/hud/InGameHudScript.h"

#include "core/popups/SettingsScript.h"
#include "engine/widgets/Button.h"
#include "home/store/StoreScript.h"
#include "trickgame/screens/MenuButtonScript.h"

namespace varnock {

void InGameHudScript::AddEvent() {
  OnClick(m_MenuButton, Bind(this, &InGameHudScript::MenuButtonOnTap));
  OnClick(m_StoreButton, Bind(this, &InGameHudScript::StoreButtonOnTap));
  OnClick(m_RuleButton, Bind(this, &InGameHudScript::RuleButtonOnTap));
  OnClick(m_ChatButton, Bind(this, &InGameHudScript::ChatButtonOnTap));
  storeScript->_CallBAck = Bind(this, &InGameHudScript::UpdateChipsAndGolds);
}

void InGameHudScript::MenuButtonOnTap() { menuButtonScript->SetActive(true); }

void InGameHudScript::SettingsButonOnTap() { settingsScript->SetActive(true); }

void InGameHudScript::StoreButtonOnTap() {
  storeScript->SetActive(true);
  storeScript->ShowChipShope();
}

}  // namespace varnock
