#pragma once

#include <optional>

#include "core/connection/GameRoom.h"
#include "engine/widgets/ScrollView.h"

namespace varnock {

// The settings popup and its credits, help and rate pages. Showing its object opens it.
class SettingsScript : public Component {
 public:
  // How far the credits climb by themselves.
  static constexpr float kCreditsTravel = 570;

  Ref<GameObject> m_MusicButton, m_SoundButton, m_VibrationButton;
  Ref<Sprite> sprt_MusicOnOff_iCon, sprt_SoundOnOff_iCon, sprt_VibrationOnOff_iCon;
  Ref<Label> lbl_MusicOnOff, lbl_SoundOnOff, lbl_VibrationOnOff;

  // The four pages.
  Ref<GameObject> m_SettingBG, m_AboutBG, m_HelpBG, m_RateUsBG;

  Ref<Label> lbl_Version;
  Ref<GameObject> m_AboutButton, m_HelpButton, m_SupportButton, m_RateUsButton, m_TutorialButton;
  Ref<GameObject> m_SettingCloseButton;
  Ref<GameObject> m_AboutCloseButton;
  Ref<ScrollView> m_AboutScrollView;
  Ref<GameObject> m_HelpCloseButton;
  Ref<GameObject> m_LaterButton, m_RateButton;

  std::string sOn = "on_button";
  std::string sOff = "off_button";

  // Set by a scene that sits at a server's table, which the player must leave for the tutorial.
  std::optional<GameRoom> liveRoom;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override { StopCredits(); }

  void SoundButtonOnTap();
  void MusicButtonOnTap();
  void VibrationButtonOnTap();
  void AboutButtonOnTap();
  void HideAbout();
  void HelpButtonOnTap();
  void HideHelp();
  void RateUsButtonOnTap();
  void HideRateUs();
  void RateButtonOnTap();
  void SupportButtonOnTap();
  void TutorialButtonOnTap();
  void SettingCloseButtonOnTap();

  void ShowPage(Ref<GameObject> page);
  void ShowSwitch(Ref<Sprite> knob, Ref<Label> label, bool isOn, Seconds slide) const;
  void ScrollCredits();
  void StopCredits();
};

}  // namespace varnock
