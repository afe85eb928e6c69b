#pragma once

#include "engine/GameObject.h"

namespace varnock {

class MenuButtonScript;
class SettingsScript;
class StoreScript;

// The buttons at the top of the three-card table.
class InGameHudScript : public Component {
 public:
  Ref<GameObject> m_MenuButton, m_StoreButton, m_SettingsButton, m_RuleButton, m_ChatButton;
  Ref<MenuButtonScript> menuButtonScript;
  Ref<SettingsScript> settingsScript;
  Ref<StoreScript> storeScript;

  // For the scene to bind.
  void SettingsButonOnTap();

 private:
  void Start() override { AddEvent(); }
  void AddEvent();
  void MenuButtonOnTap();
  void StoreButtonOnTap();
  void RuleButtonOnTap() {}
  void ChatButtonOnTap() {}
  // The HUD shows no balance.
  void UpdateChipsAndGolds() {}
};

}  // namespace varnock
