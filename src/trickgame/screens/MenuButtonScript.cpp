/*
 * Runs the pause menu: it slides in on being shown, and its buttons close it, open another popup
 * or ask about leaving the game. Popups that it opens are remembered in handedTo_, so the menu
 * still counts as open while one of them stays up after the menu itself is hidden. The slides and
 * the late appearance of the close button are routines that run beside the tweens and must keep
 * the same times.
 */
#include "trickgame/screens/MenuButtonScript.h"

#include <algorithm>
#include <cmath>

#include "core/popups/AlertPopupScript.h"
#include "core/popups/SettingsScript.h"
#include "core/profile/PlayerProfile.h"
#include "core/profile/ScreenReport.h"
#include "core/startup/GameConfig.h"
#include "core/startup/GameManager.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "foundation/broker/MessageBroker.h"
#include "foundation/broker/Messages.h"
#include "rules/TrickScore.h"
#include "trickgame/screens/VN_ShowScoreBoardScreen.h"

namespace varnock {
namespace {

constexpr Vec2 posFrom{-650, 0};
constexpr Seconds kSlideTime = 0.5;

}  // namespace

void MenuButtonScript::OnEnable() {
  ReportScreenOpened(GameConfig::ScreenName_pause);
  // The instance is tested because the menu may be shown where no VN_InGameManager exists.
  if (VN_InGameManager::Instance) VN_InGameManager::Instance->HideChatPanels();

  const Vec2 screen = m_Widget->size;
  m_MenuBG->size = {std::trunc(screen.x * 0.75), std::trunc(screen.y)};
  // On a screen 720 wide the menu becomes 540 wide and comes to rest at x = -25 - 72 = -97.
  const Vec2 posTo{-25 - std::trunc(screen.x * 0.1), 0};

  m_CloseButton->SetActive(false);
  // A tween of no length puts the menu at its starting place before the slide begins.
  Tween::Position(m_MenuBG, posFrom, 0);
  Tween::Position(m_MenuBG, posTo, kSlideTime, Ease::InOut);
  StartRoutine(ShowClosedButton(true));
}

void MenuButtonScript::Start() {
  if (m_ScoreButton) OnClick(m_ScoreButton, Bind(this, &MenuButtonScript::ScoreButtonOnTap));
  OnClick(m_SettingsButton, Bind(this, &MenuButtonScript::SettingsButtonOnTap));
  OnClick(m_CloseButton, Bind(this, &MenuButtonScript::CloseButtonOnTap));
  OnClick(m_OverLay, Bind(this, &MenuButtonScript::CloseButtonOnTap));
  OnClick(m_ExitLobbyButton, Bind(this, &MenuButtonScript::GameExitLobbyButtonOnTap));
}

bool MenuButtonScript::IsOpen() const {
  return IsShown() || std::ranges::any_of(handedTo_, &Handed::IsStillOpen);
}

bool MenuButtonScript::HasOpen(Ref<GameObject> popup) const {
  return std::ranges::any_of(handedTo_, [&](const Handed& handed) {
    return handed.popup == popup && handed.IsStillOpen();
  });
}

bool MenuButtonScript::Handed::IsStillOpen() const {
  // Being shown is not enough, since something else may have reopened the popup. If it was handed
  // over at a count of 2, closing it makes the count 3, and a later reopening no longer matches.
  return popup && popup->IsShown() && popup->TimesHidden() == hidings;
}

// The menu can be opened again over what it opened, so each popup counts until it is closed.
void MenuButtonScript::HandOverTo(Ref<GameObject> popup) {
  popup->SetActive(true);
  // Entries that have been closed are dropped here, which keeps the list short. A popup handed
  // over twice without closing is listed twice, which does not change either query.
  std::erase_if(handedTo_, [](const Handed& handed) { return !handed.IsStillOpen(); });
  handedTo_.push_back({popup, popup->TimesHidden()});
}

Routine MenuButtonScript::ShowClosedButton(bool isVisiable) {
  co_await Wait(kSlideTime);
  m_CloseButton->SetActive(isVisiable);
}

Routine MenuButtonScript::Hide(Seconds delay) {
  Tween::Position(m_MenuBG, posFrom, delay, Ease::InOut);
  co_await Wait(delay);
  SetActive(false);
}

void MenuButtonScript::TapAndHide() {
  PlayTapSound();
  StartRoutine(Hide(0));
}

void MenuButtonScript::HelpCloseButtonOnTap() { PlayTapSound(); }

void MenuButtonScript::ScoreButtonOnTap() {
  // The menu goes away first, so it also closes when one of the checks below keeps the board from
  // opening.
  TapAndHide();
  // A round's own board must keep its button, or the game could never go on.
  if (vn_ShowScoreBoardScreen->IsShown()) return;
  const int rounds =
      PlayerProfile::isLiveMode ? PlayerProfile::iRoundsLimit : rules::kRoundsPerGame;
  // Before the server has named the table's rounds, the board would have no button to close it.
  if (rounds <= 0) return;
  HandOverTo(vn_ShowScoreBoardScreen);
  vn_ShowScoreBoardScreen->ShowScoreFromMenu(rounds);
}

void MenuButtonScript::SettingsButtonOnTap() {
  TapAndHide();
  HandOverTo(settingsScript);
}

void MenuButtonScript::CloseButtonOnTap() {
  PlayTapSound();
  // A tap on the overlay can come before the menu has finished sliding in. Without this, the
  // waiting ShowClosedButton would bring the close button back while the menu slides out.
  StopAllRoutines();
  m_CloseButton->SetActive(false);
  StartRoutine(Hide(kSlideTime));
}

void MenuButtonScript::GameExitLobbyButtonOnTap() {
  PlayTapSound();
  // An alert that is already up keeps its own message and answers.
  if (alertPopupScript->IsShown()) return;
  alertPopupScript->SetActive(true);
  alertPopupScript->SetMessage("Game is still in progress.\nExit anyway?", "", {}, "Yes",
                               Bind(this, &MenuButtonScript::Exit), "No");
}

void MenuButtonScript::Exit() {
  // Set before the message is published, so that its receivers can already read the result.
  PlayerProfile::round_result = "abandoned";
  Orlo::MessageBroker::Publish(Orlo::Messages::ExitToHomeScreen);
  room.Leave();
}

}  // namespace varnock
