#pragma once

#include <functional>
#include <string>

#include "engine/widgets/TextInput.h"

namespace varnock {

class AlertPopupScript;
class AvatarScreenScript;

// The profile popup: balances and statistics, renaming in place, and the way to the avatar picker.
class PlayerProfileScript : public Component {
 public:
  Ref<AvatarScreenScript> avatarScreenScript;
  Ref<AlertPopupScript> alertPopupScript;
  Ref<GameObject> m_CloseButton;

  Ref<GameObject> m_IconEditButton;
  Ref<Sprite> m_PlayerIcon;
  Ref<Texture> m_FacebookPicture;
  Ref<Label> lbl_PlayerName;
  Ref<TextInput> InputName;
  Ref<GameObject> m_EditNameButton;
  Ref<Label> lbl_EditName;

  Ref<Label> lbl_Chips, lbl_Gold;
  Ref<Label> lbl_TotalHandsWin, lbl_TotalGamesWin;
  Ref<Label> lbl_HandsWinPer, lbl_GamesWinPer;
  Ref<Label> lbl_BestHandString;
  Ref<Sprite> m_Card1, m_Card2, m_Card3;

  // The owner's refresh, called with true on showing, on closing, and after the picker.
  std::function<void(bool)> _CallBAck;

 private:
  void OnEnable() override;
  void Start() override;

  void DrawStatistics();
  void DrawBestHand();
  // With true the name is only shown, and the button offers to change it.
  void ToggleChangeButton(bool isChange);
  void UpdateAvtar(bool bV);
  void UpdateName(const std::string& name);

  void CloseButtonOnTap();
  void PlayerIconOnTap();
  void EditNameButtonOnTap();
};

}  // namespace varnock
