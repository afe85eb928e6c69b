/*
 * Reports the popup as it opens and wires its two answers: Yes starts an offline game as a
 * tutorial, No just hides the popup. MainMenuScript marks it as shown on opening, whatever the
 * answer.
 */
#include "home/popups/WelComeTutorialScript.h"

#include "core/profile/OfflineGame.h"
#include "core/profile/ScreenReport.h"
#include "core/startup/GameConfig.h"
#include "core/startup/GameManager.h"
#include "engine/widgets/Button.h"

namespace varnock {

void WelComeTutorialScript::OnEnable() {
  ReportPopupOpened(GameConfig::ScreenName_welcome_varnock);
}

void WelComeTutorialScript::Start() {
  OnClick(m_YesButton, Bind(this, &WelComeTutorialScript::YesButtonOnTap));
  OnClick(m_NoButton, Bind(this, &WelComeTutorialScript::NoButtonOnTap));
}

void WelComeTutorialScript::YesButtonOnTap() {
  PlayTapSound();
  StartOfflineGame(/*isTutorial=*/true);
}

}  // namespace varnock
