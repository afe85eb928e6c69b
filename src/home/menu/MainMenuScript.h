#pragma once

#include <optional>
#include <string>

#include "engine/widgets/TextInput.h"

namespace varnock {

namespace net {
class Object;
}

class AlertPopupScript;
class AvatarNickNameScript;
class PlayerProfileScript;
class SettingsScript;
class StoreScript;
class VN_RateUsPopup;

// The home screen, and the only one that connects and signs in. MainMenuScript.cpp holds its start
// and header, MainMenuServer.cpp what it hears from the server, MainMenuButtons.cpp its buttons.
class MainMenuScript : public Component {
 public:
  static constexpr char HOME[] = "HOME";
  static constexpr size_t kPinLength = 4;

  static inline Ref<MainMenuScript> Instance;
  // A scene to go on to, once, as soon as the player has signed in and has a name.
  static inline std::optional<std::string> sceneAfterSignIn;

  Ref<VN_RateUsPopup> rateUsPopup;
  Ref<AlertPopupScript> alertPopupScript;
  Ref<StoreScript> storeScript;
  Ref<SettingsScript> settingsScript;
  Ref<PlayerProfileScript> playerProfileScript;
  Ref<AvatarNickNameScript> avatarNickNameScript;
  Ref<GameObject> m_WelComeTutorialScript;

  Ref<GameObject> m_SFS_ConnectingScreen;
  Ref<Label> lbl_SFS_ConnectingInfo;
  Ref<GameObject> m_ConnectingSpinner;
  Ref<GameObject> m_ReConnectButton;

  Ref<GameObject> m_HUD_Top, m_HUD_Bottom;
  Ref<Sprite> sprt_CharacterIcon;
  Ref<Texture> ttr_CharacterIcon;
  Ref<Label> PlayerName;
  Ref<Label> lbl_ChipsCount;
  Ref<GameObject> m_AvatarIconButton, m_AddChipsButton, m_SettingButton;
  Ref<GameObject> m_PlayWithComButton, m_PlayOnelineButton, m_VsFriendButton, m_JoinFriendButton;

  Ref<GameObject> m_JoinFriendScreen;
  Ref<TextInput> inputPin;
  Ref<Label> lbl_Pin;
  Ref<Label> lbl_AlertMsg;
  Ref<GameObject> m_JoinButton, m_CancelButton;
  Ref<GameObject> m_JoiningGameScreen;

  // Refreshes the header's picture and name. With true it also shows the bars.
  void UpdateAvtar(bool bV);
  void UpdateChipsAndGolds();
  // For a diamond button; the header has none.
  void AddGoldButtonOnTap();

 private:
  // The listeners outlive their screen and go on hearing the server at the table games. So they
  // are static, and keep to shared state when `home` is gone.
  using Home = Ref<MainMenuScript>;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  void ShowBars(bool shown);
  void ShowMenu();
  void RefreshHeader();
  void OnProfileChosen();
  void OpenSceneAfterSignIn();
  void ShowWelComeTutorialScript();
  void ShowRateUrPopup();

  void AddListeners();
  void ShowStatus(const std::string& status, bool isWaiting);
  void ReConnectButtonOnTap();
  static void OfferReconnect(Home home, const char* reason);
  static void onConnectionSuccess(Home home);
  static void onConnectionFailed(Home home);
  static void onLoginSuccess(Home home);
  static void onLoginFailed(Home home);
  static void onLogout(Home home);
  static void onRoomExtensionResponse(Home home, const net::Object& reply);
  static void onForceDisconnection(const net::Object& reply);
  static void onSignIn(Home home, const net::Object& reply);
  static void onPinData(Home home, const net::Object& reply);
  Routine autoJoinFriends();

  void BindButtons();
  void PlayWithComButtonOnTap();
  void PlayPvPButtonOnTap();
  void VsFriendButtonOnTap();
  void JoinFriendButtonTap();
  void CancelButtonOnTap();
  void joinTableByPinOnTap();
  void AddChipsButtonOnTap();
  void SettingButtonOnTap();
  void AvatarIconButtonOnTap();
};

}  // namespace varnock
