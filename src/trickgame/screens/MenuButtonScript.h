#pragma once

#include <vector>

#include "core/connection/GameRoom.h"
#include "engine/widgets/Widget.h"

namespace varnock {

class AlertPopupScript;
class SettingsScript;
class VN_ShowScoreBoardScreen;

// The pause menu of a table. It slides in whenever it is shown.
class MenuButtonScript : public Component {
 public:
  // Covers the screen.
  Ref<Widget> m_Widget;
  Ref<Sprite> m_MenuBG;
  Ref<GameObject> m_SettingsButton, m_CloseButton, m_OverLay, m_ExitLobbyButton;
  Ref<SettingsScript> settingsScript;
  Ref<AlertPopupScript> alertPopupScript;
  // Both absent at a table that keeps no score.
  Ref<GameObject> m_ScoreButton;
  Ref<VN_ShowScoreBoardScreen> vn_ShowScoreBoardScreen;
  // What the exit button leaves.
  GameRoom room = kTrickRoom;

  // Shown, or a popup that it opened has stayed open since, however often the menu was opened
  // and closed over it.
  bool IsOpen() const;
  // Whether it opened that popup, and the popup has stayed open since.
  bool HasOpen(Ref<GameObject> popup) const;

  // For a scene that has such buttons.
  void HowToPlayButtonOnTap() { TapAndHide(); }
  void StoreButtonOnTap() { TapAndHide(); }
  void HelpCloseButtonOnTap();

 private:
  void OnEnable() override;
  void Start() override;
  Routine ShowClosedButton(bool isVisiable);
  Routine Hide(Seconds delay);
  void TapAndHide();
  void ScoreButtonOnTap();
  void SettingsButtonOnTap();
  void CloseButtonOnTap();
  void GameExitLobbyButtonOnTap();
  void Exit();
  void HandOverTo(Ref<GameObject> popup);

  struct Handed {
    Ref<GameObject> popup;
    unsigned hidings = 0;  // Its count when it was opened.
    bool IsStillOpen() const;
  };
  std::vector<Handed> handedTo_;
};

}  // namespace varnock
