/*
 * Runs the settings popup: three stored switches, and buttons that open its pages, ask for
 * support, start the tutorial or close it. Start wires the buttons, and OnEnable returns to the
 * main page and draws the switches from the store. A switch tap goes through Toggle, which saves
 * and announces the new value, and then through ShowSwitch, which draws it. ShowPage swaps the
 * pages. The credits page also runs a repeating timer, which has to be stopped whenever that page
 * is left.
 */
#include "core/popups/SettingsScript.h"

#include <fmt/core.h>

#include "core/device/SupportRequest.h"
#include "core/profile/OfflineGame.h"
#include "core/profile/ScreenReport.h"
#include "core/profile/Settings.h"
#include "core/startup/GameConfig.h"
#include "core/startup/GameManager.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "foundation/broker/MessageBroker.h"
#include "foundation/broker/Messages.h"

namespace varnock {
namespace {

using Orlo::MessageBroker::Publish;
namespace Messages = Orlo::Messages;

// Distance of the knob from zero on either side, so a full slide from off to on covers 60.
constexpr float kKnobTravel = 30;
constexpr Seconds kKnobSlideTime = 0.1;

// The timer is started and cancelled by this name, so both calls must use the same constant.
constexpr char kScrollCredits[] = "ScrollCredits";
constexpr Seconds kCreditsDelay = 2, kCreditsStep = 0.01;

// Returns the new value. The tap sounds by the settings as they were before it.
bool Toggle(const Stored<bool>& setting, const char* onTopic, const char* offTopic) {
  PlayTapSound();
  const bool isOn = !setting();
  setting(isOn);
  Publish(isOn ? onTopic : offTopic);
  return isOn;
}

}  // namespace

void SettingsScript::Start() {
  OnClick(m_SoundButton, Bind(this, &SettingsScript::SoundButtonOnTap));
  OnClick(m_MusicButton, Bind(this, &SettingsScript::MusicButtonOnTap));
  OnClick(m_VibrationButton, Bind(this, &SettingsScript::VibrationButtonOnTap));
  OnClick(m_AboutButton, Bind(this, &SettingsScript::AboutButtonOnTap));
  OnClick(m_HelpButton, Bind(this, &SettingsScript::HelpButtonOnTap));
  OnClick(m_SupportButton, Bind(this, &SettingsScript::SupportButtonOnTap));
  OnClick(m_RateUsButton, Bind(this, &SettingsScript::RateUsButtonOnTap));
  OnClick(m_TutorialButton, Bind(this, &SettingsScript::TutorialButtonOnTap));
  OnClick(m_SettingCloseButton, Bind(this, &SettingsScript::SettingCloseButtonOnTap));
  OnClick(m_AboutCloseButton, Bind(this, &SettingsScript::HideAbout));
  // A press, not a completed tap, ends the automatic climb, so that it does not pull against a
  // player who starts to drag the credits.
  OnPress(m_AboutScrollView, Bind(this, &SettingsScript::StopCredits));
  OnClick(m_HelpCloseButton, Bind(this, &SettingsScript::HideHelp));
  OnClick(m_LaterButton, Bind(this, &SettingsScript::HideRateUs));
  OnClick(m_RateButton, Bind(this, &SettingsScript::RateButtonOnTap));
  lbl_Version->text =
      fmt::format("V{0}#{1}", GameConfig::BundleVersion, GameConfig::BundleVersionCode);
}

void SettingsScript::OnEnable() {
  // Every time, as a game may have closed the popup and whichever page was open.
  ShowPage(m_SettingBG);
  ReportPopupOpened(GameConfig::ScreenName_settings);
  // A slide time of 0 asks for no visible movement, as the popup is only now appearing. The values
  // are read again at each opening because they live in the store, not in this component.
  ShowSwitch(sprt_MusicOnOff_iCon, lbl_MusicOnOff, Settings::IsMusicOn(), 0);
  ShowSwitch(sprt_SoundOnOff_iCon, lbl_SoundOnOff, Settings::IsSoundFxOn(), 0);
  ShowSwitch(sprt_VibrationOnOff_iCon, lbl_VibrationOnOff, Settings::IsVibrationOn(), 0);
}

void SettingsScript::SoundButtonOnTap() {
  const bool isOn = Toggle(Settings::IsSoundFxOn, Messages::Settings_01_b_SoundOn,
                           Messages::Settings_01_a_SoundOff);
  ShowSwitch(sprt_SoundOnOff_iCon, lbl_SoundOnOff, isOn, kKnobSlideTime);
}

void SettingsScript::MusicButtonOnTap() {
  const bool isOn = Toggle(Settings::IsMusicOn, Messages::Settings_01_d_MusicOn,
                           Messages::Settings_01_c_MusicOff);
  ShowSwitch(sprt_MusicOnOff_iCon, lbl_MusicOnOff, isOn, kKnobSlideTime);
  // Saving the setting changes only the store, so music that is already playing, or should begin,
  // is handled here.
  if (isOn) {
    GameManager::Instance->StartMenuMusic();
  } else {
    GameManager::Instance->StopMenuMusic();
  }
}

void SettingsScript::VibrationButtonOnTap() {
  const bool isOn = Toggle(Settings::IsVibrationOn, Messages::Settings_01_f_VibrationOn,
                           Messages::Settings_01_e_VibrationOff);
  ShowSwitch(sprt_VibrationOnOff_iCon, lbl_VibrationOnOff, isOn, kKnobSlideTime);
}

void SettingsScript::AboutButtonOnTap() {
  PlayTapSound();
  ShowPage(m_AboutBG);
  // Must come before the timer, since ScrollCredits continues from wherever the view stands and a
  // second visit would otherwise begin where the last one ended.
  m_AboutScrollView->Offset(0);
  InvokeRepeating(kScrollCredits, kCreditsDelay, kCreditsStep, [this] { ScrollCredits(); });
  Publish(Messages::Settings_01_h_AboutTap);
}

// Keeps no counter: each step reads the view's own offset and adds 1. The step that reads 569
// moves to 570 and the timer goes on; the next reads 570, cancels the timer and makes one last
// move to 571.
void SettingsScript::ScrollCredits() {
  const float offset = m_AboutScrollView->Offset();
  if (offset >= kCreditsTravel) StopCredits();
  m_AboutScrollView->Offset(offset + 1);
}

// Also called with no timer running, for instance by OnDisable when the popup closes from its main
// page.
void SettingsScript::StopCredits() { CancelInvoke(kScrollCredits); }

void SettingsScript::HideAbout() {
  PlayTapSound();
  ShowPage(m_SettingBG);
  StopCredits();
}

void SettingsScript::HelpButtonOnTap() {
  PlayTapSound();
  Publish(Messages::Settings_01_i_HelpTap);
  ShowPage(m_HelpBG);
}

void SettingsScript::HideHelp() {
  PlayTapSound();
  ShowPage(m_SettingBG);
}

void SettingsScript::RateUsButtonOnTap() {
  PlayTapSound();
  Publish(Messages::Settings_01_j_RateUsTap);
  ShowPage(m_RateUsBG);
}

void SettingsScript::HideRateUs() {
  PlayTapSound();
  ShowPage(m_SettingBG);
  Publish(Messages::Reteus_01_a_LaterTap);
}

void SettingsScript::RateButtonOnTap() {
  PlayTapSound();
  platform::Get().shell->OpenUrl(fmt::format(
      "{}/store/apps/details?id={}", platform::Setting("storeHost"), GameConfig::BundleIdentifier));
  Publish(Messages::Reteus_01_b_RateTap);
  HideRateUs();
}

void SettingsScript::SupportButtonOnTap() {
  PlayTapSound();
  Publish(Messages::Settings_01_g_EmailTap);
  Etcetera::SendSupportRequest();
}

void SettingsScript::TutorialButtonOnTap() {
  // The server's table is left before the offline game replaces the scene. Scenes without a live
  // room skip this.
  if (liveRoom) Util::LeaveRoom(liveRoom->name, liveRoom->listenerSpace, std::nullopt);
  // Or a private table's host would find its waiting popup over the tutorial.
  Settings::isPrivate = false;
  PlayTapSound();
  // Comes last because it loads another scene.
  StartOfflineGame(/*isTutorial=*/true);
}

void SettingsScript::SettingCloseButtonOnTap() {
  PlayTapSound();
  SetActive(false);
}

// Leaves exactly one page active if given one of the four; any other object would hide them all.
void SettingsScript::ShowPage(Ref<GameObject> page) {
  for (const Ref<GameObject>& each : {m_SettingBG, m_AboutBG, m_HelpBG, m_RateUsBG}) {
    each->SetActive(each == page);
  }
}

void SettingsScript::ShowSwitch(Ref<Sprite> knob, Ref<Label> label, bool isOn,
                                Seconds slide) const {
  label->text = isOn ? "On" : "Off";
  knob->spriteName = isOn ? sOn : sOff;
  // The target is absolute, {0, 30} for on and {0, -30} for off, not a step from the knob's
  // present place. Drawing the same state twice therefore does no harm.
  Tween::Position(knob, {0, isOn ? kKnobTravel : -kKnobTravel}, slide);
}

}  // namespace varnock
