/*
 * Starts the home screen and keeps its header in step with the player's profile. Start shows the
 * bars or the connecting screen by the state of the connection, registers the server listeners,
 * connects, and gives the profile, store and first-run popups callbacks that redraw the header.
 * ReasonString, sceneAfterSignIn and the rate-us flag are shared one-shot values: each is emptied
 * as it is read, so that its alert, jump or popup comes once.
 */
#include "home/menu/MainMenuScript.h"

#include <utility>

#include "core/connection/ConnectionWatchdog.h"
#include "core/popups/AlertPopupScript.h"
#include "core/profile/PlayerProfile.h"
#include "core/profile/ScreenReport.h"
#include "core/profile/Settings.h"
#include "core/startup/GameConfig.h"
#include "core/startup/GameManager.h"
#include "foundation/util/Chips.h"
#include "home/profile/AvatarNickNameScript.h"
#include "home/profile/AvatarView.h"
#include "home/profile/PlayerProfileScript.h"
#include "home/store/StoreScript.h"
#include "trickgame/screens/VN_RateUsPopup.h"

namespace varnock {
namespace {

constexpr Seconds kRatePromptDelay = 3;
constexpr Seconds kWelcomeDelay = 0.7;
constexpr char kWelcomeCall[] = "ShowWelComeTutorialScript";
constexpr int kFirstChipDepth = 5;

}  // namespace

void MainMenuScript::Awake() {
  Instance = this;
  // The hook is static, so an alert raised by other code also takes the joining screen away.
  AlertPopupScript::onShown = WhileAlive(this, [this] { m_JoiningGameScreen->SetActive(false); });
}

void MainMenuScript::OnEnable() {
  if (const auto reason = std::exchange(Settings::ReasonString, std::nullopt)) {
    alertPopupScript->SetActive(true);
    alertPopupScript->SetMessage(*reason, "Ok");
  }
  PlayerProfile::round_start_type = "new";
  PlayerProfile::last_round_result(PlayerProfile::round_result);
}

void MainMenuScript::Start() {
  m_JoiningGameScreen->SetActive(false);
  StartRoutine(CheckConectionStatus(alertPopupScript, kTrickRoom, {.ignoresMissingClient = true}));

  const bool isConnected = Connector::Instance->IsConnected();
  m_SFS_ConnectingScreen->SetActive(!isConnected);
  m_ReConnectButton->SetActive(false);
  if (isConnected) {
    ShowMenu();
  } else {
    ShowBars(false);
  }
  // Comes before connect(), so that the listeners are in place for whatever it sets off.
  AddListeners();
  Connector::Instance->connect();

  Settings::ChipBaseDeapth = kFirstChipDepth;
  BindButtons();
  RefreshHeader();
  playerProfileScript->_CallBAck = Bind(this, &MainMenuScript::UpdateAvtar);
  storeScript->_CallBAck = Bind(this, &MainMenuScript::UpdateChipsAndGolds);
  avatarNickNameScript->_CallBAck = Bind(this, &MainMenuScript::OnProfileChosen);

  GameManager::Instance->StartMenuMusic();
  Invoke("ShowRateUrPopup", kRatePromptDelay, [this] { ShowRateUrPopup(); });
}

void MainMenuScript::UpdateAvtar(bool bV) {
  // The flag is set only when the tutorial opens, so several refreshes within the 0.7 s can each
  // ask for it. ShowWelComeTutorialScript cancels what is still pending.
  if (PlayerProfile::isProfileInit() && !PlayerProfile::isShowedWelcomeTutorial())
    Invoke(kWelcomeCall, kWelcomeDelay, [this] { ShowWelComeTutorialScript(); });
  if (bV) ShowMenu();
  ShowOwnAvatar(*this, sprt_CharacterIcon, ttr_CharacterIcon);
  PlayerName->text = PlayerProfile::PlayerName();
}

void MainMenuScript::UpdateChipsAndGolds() {
  lbl_ChipsCount->text = Util::GetChipInString(PlayerProfile::CurrentChips());
}

void MainMenuScript::RefreshHeader() {
  UpdateChipsAndGolds();
  // False leaves the bars alone. onSignIn hides them for a player without a profile and then
  // refreshes the header; true would bring them back.
  UpdateAvtar(false);
}

void MainMenuScript::ShowBars(bool shown) {
  m_HUD_Top->SetActive(shown);
  m_HUD_Bottom->SetActive(shown);
}

void MainMenuScript::ShowMenu() {
  ShowBars(true);
  ReportScreenOpened(GameConfig::ScreenName_main_menu);
}

// The popup stores the name before it calls this, as UpdateAvtar reads it from the profile.
void MainMenuScript::OnProfileChosen() {
  UpdateAvtar(true);
  OpenSceneAfterSignIn();
}

void MainMenuScript::OpenSceneAfterSignIn() {
  if (const auto scene = std::exchange(sceneAfterSignIn, std::nullopt)) LoadScene(*scene);
}

void MainMenuScript::ShowWelComeTutorialScript() {
  CancelInvoke(kWelcomeCall);
  m_WelComeTutorialScript->SetActive(true);
  PlayerProfile::isShowedWelcomeTutorial(true);
}

void MainMenuScript::ShowRateUrPopup() {
  if (std::exchange(PlayerProfile::isNeedToShowRateUsFromHome, false))
    rateUsPopup->m_RateUsScreenContainer->SetActive(true);
}

}  // namespace varnock
