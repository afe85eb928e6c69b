/*
 * Connects the main menu's buttons to their handlers and carries out the taps. The mode buttons
 * record the choice in the static fields of PlayerProfile and Settings, then start an offline game
 * or load the live scene. Joining a friend instead opens a pin screen, whose checked pin goes to
 * the server. The remaining popups open through one helper that plays the sound and publishes the
 * tap.
 */
#include "core/connection/Connector.h"
#include "core/popups/SettingsScript.h"
#include "core/profile/OfflineGame.h"
#include "core/profile/PlayerProfile.h"
#include "core/profile/ScreenReport.h"
#include "core/profile/Settings.h"
#include "core/scene/SceneNames.h"
#include "core/startup/GameConfig.h"
#include "core/startup/GameManager.h"
#include "engine/widgets/Button.h"
#include "foundation/broker/MessageBroker.h"
#include "foundation/broker/Messages.h"
#include "foundation/util/ParseNumber.h"
#include "home/InputChecks.h"
#include "home/menu/HomeCodes.h"
#include "home/menu/MainMenuScript.h"
#include "home/profile/PlayerProfileScript.h"
#include "home/store/StoreScript.h"

namespace varnock {
namespace {

namespace Messages = Orlo::Messages;

// Hosting and joining a friend's game both record this round type.
constexpr char kFriendsRound[] = "vs_friends";

void NoteNewRound(const char* roundType) {
  PlayerProfile::round_start_type = "new";
  PlayerProfile::round_type = roundType;
}

// What the three mode buttons have in common.
void ChooseMode(const char* roundType, bool isPrivate) {
  // Sets every mode field afresh, so nothing from an earlier choice, such as a leftover reason,
  // carries over into the new game.
  PlayTapSound();
  NoteNewRound(roundType);
  Settings::isAutoJoinMode = false;
  Settings::isPrivate = isPrivate;
  Settings::ReasonString.reset();
}

void StartLiveGame() {
  // The flags are set before the scene is requested, so they already hold when it starts.
  PlayerProfile::isTutorialMode = false;
  PlayerProfile::isLiveMode = true;
  LoadScene(kTrickGameScene);
}

void OpenPopup(Ref<GameObject> popup, const char* topic) {
  PlayTapSound();
  Orlo::MessageBroker::Publish(topic);
  popup->SetActive(true);
}

}  // namespace

void MainMenuScript::BindButtons() {
  OnClick(m_ReConnectButton, Bind(this, &MainMenuScript::ReConnectButtonOnTap));
  OnClick(m_PlayWithComButton, Bind(this, &MainMenuScript::PlayWithComButtonOnTap));
  OnClick(m_PlayOnelineButton, Bind(this, &MainMenuScript::PlayPvPButtonOnTap));
  OnClick(m_VsFriendButton, Bind(this, &MainMenuScript::VsFriendButtonOnTap));
  OnClick(m_JoinFriendButton, Bind(this, &MainMenuScript::JoinFriendButtonTap));
  OnClick(m_AddChipsButton, Bind(this, &MainMenuScript::AddChipsButtonOnTap));
  OnClick(m_SettingButton, Bind(this, &MainMenuScript::SettingButtonOnTap));
  OnClick(m_CancelButton, Bind(this, &MainMenuScript::CancelButtonOnTap));
  OnClick(m_JoinButton, Bind(this, &MainMenuScript::joinTableByPinOnTap));
  OnClick(m_AvatarIconButton, Bind(this, &MainMenuScript::AvatarIconButtonOnTap));
}

void MainMenuScript::PlayWithComButtonOnTap() {
  ChooseMode("vs_computer", /*isPrivate=*/false);
  ReportPopupOpened(GameConfig::ScreenName_vs_computer);
  // Leaves the tutorial and live flags alone here, unlike the online modes, which set both in
  // StartLiveGame.
  StartOfflineGame(/*isTutorial=*/false);
}

void MainMenuScript::PlayPvPButtonOnTap() {
  ChooseMode("play_online", /*isPrivate=*/false);
  ReportPopupOpened(GameConfig::ScreenName_play_online);
  StartLiveGame();
}

void MainMenuScript::VsFriendButtonOnTap() {
  // Leads to the same scene as online play; the private flag and the round type tell the two
  // apart.
  ChooseMode(kFriendsRound, /*isPrivate=*/true);
  StartLiveGame();
}

void MainMenuScript::JoinFriendButtonTap() {
  // Does not go through ChooseMode, so opening the pin screen leaves the auto-join, private and
  // reason settings as they were.
  NoteNewRound(kFriendsRound);
  PlayTapSound();
  m_JoinFriendScreen->SetActive(true);
  // Clears what an earlier visit left behind, both the input's value and the label that shows the
  // pin.
  inputPin->Value("");
  lbl_Pin->text.clear();
  TextInput::Select(inputPin);
}

void MainMenuScript::CancelButtonOnTap() {
  m_JoinFriendScreen->SetActive(false);
  PlayTapSound();
}

void MainMenuScript::joinTableByPinOnTap() {
  PlayTapSound();
  const std::string typed = inputPin->Value();
  const std::optional<int> pin = ParseNumber<int>(typed);
  // Tested first because empty text also fails to parse and would otherwise get the message for a
  // malformed pin.
  if (typed.empty()) {
    Refuse(*this, inputPin, lbl_AlertMsg, "Please enter a pin!");
  } else if (typed.size() != kPinLength || !pin) {
    Refuse(*this, inputPin, lbl_AlertMsg, "Enter a valid pin number [4 numbers].");
  } else {
    // The screens switch straight after the send, without waiting for an answer here. A refused
    // pin never gets this far, so the pin screen stays open for another try.
    Connector::Instance->SendCommand(HomeCodes::IN_GAME_COMMANDS_SEND::FETCH_PIN_DATA,
                                     {{"pin", *pin}});
    m_JoinFriendScreen->SetActive(false);
    m_JoiningGameScreen->SetActive(true);
  }
}

void MainMenuScript::AddChipsButtonOnTap() {
  OpenPopup(storeScript, Messages::Home_Chips_01_a_Tap);
  // Picks the page after the popup is active; the gold button opens the same store on its other
  // page.
  storeScript->ShowChipShope();
}

void MainMenuScript::AddGoldButtonOnTap() {
  OpenPopup(storeScript, Messages::Home_Diamond_01_a_Tap);
  storeScript->ShowGoldShope();
}

void MainMenuScript::SettingButtonOnTap() {
  OpenPopup(settingsScript, Messages::Home_Settings_01_a_Tap);
}

void MainMenuScript::AvatarIconButtonOnTap() {
  OpenPopup(playerProfileScript, Messages::Home_Profile_01_a_Tap);
}

}  // namespace varnock
