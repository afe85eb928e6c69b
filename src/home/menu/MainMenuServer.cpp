/*
 * Turns what the server sends into changes of the home screen and of the shared settings.
 * AddListeners registers the static handlers, which lead from connection to login to sign-in; a
 * failure on the way ends in a status text or the reconnect button. Replies from the room go
 * through onRoomExtensionResponse, which picks a handler by "action". Handlers test `home` before
 * touching a widget, while logging in, storing the profile and recording a table to join go on
 * without it. A table found by PIN is then entered by autoJoinFriends.
 */
#include "core/connection/GameRoom.h"
#include "core/connection/SignIn.h"
#include "core/popups/AlertPopupScript.h"
#include "core/profile/PlayerProfile.h"
#include "core/profile/Settings.h"
#include "foundation/broker/MessageBroker.h"
#include "foundation/broker/Messages.h"
#include "home/menu/HomeCodes.h"
#include "home/menu/MainMenuScript.h"
#include "home/profile/AvatarNickNameScript.h"
#include "platform/Platform.h"

namespace varnock {
namespace {

using Orlo::MessageBroker::Publish;
namespace Messages = Orlo::Messages;

constexpr Seconds kJoinDelay = 2;
// The "mode" by which each of the two replies says that it names no table.
constexpr int kNoTableAtSignIn = 0, kNoTableForPin = -1;

// Tells whether the reply had one.
bool StoreProfile(const net::Object& reply) {
  // A reply without a profile leaves the stored one as it was.
  const net::Object* profile = reply.FindObject("profile");
  if (profile) PlayerProfile::parseSFSObject(*profile);
  return profile != nullptr;
}

// Gives no table when the mode is `noTableMode` or the data cannot be read. A missing mode counts
// as 0: at sign-in that means no table, but for a PIN, where -1 means none, the room and table id
// are still read.
std::optional<Constant::AutoJoinData> ReadTableToJoin(const net::Object& reply, int noTableMode) {
  try {
    const int mode = reply.FindInt("mode").value_or(0);
    if (mode == noTableMode) return std::nullopt;
    return Constant::AutoJoinData{mode, reply.GetString("room"), reply.GetString("tableId")};
  } catch (const net::BadData&) {
    return std::nullopt;
  }
}

}  // namespace

void MainMenuScript::AddListeners() {
  using namespace Constant::LOCAL_EVENTS;
  Connector& connector = *Connector::Instance;
  const Home home = this;
  const auto listen = [&](const char* event, void (*listener)(Home)) {
    connector.AddActionListener(HOME, event, [=](const net::Event&) { listener(home); });
  };
  // Start runs again with each new home screen, and without this the listeners of the one before
  // would answer as well.
  connector.removeAllEventListeners(HOME);
  listen(ON_CONNECTION_SUCCESS, onConnectionSuccess);
  listen(ON_CONNECTION_FAILED, onConnectionFailed);
  listen(ON_CONNECTION_LOST, onConnectionFailed);
  listen(ON_LOGIN_SUCCESS, onLoginSuccess);
  listen(ON_LOGIN_FAILED, onLoginFailed);
  listen(ON_LOGOUT, onLogout);
  // Registered apart from the others because its handler needs the event's parameters, which
  // `listen` drops.
  connector.AddActionListener(HOME, ON_ROOM_EXTENSION_RESPONSE, [home](const net::Event& event) {
    onRoomExtensionResponse(home, event.params);
  });
}

void MainMenuScript::ShowStatus(const std::string& status, bool isWaiting) {
  lbl_SFS_ConnectingInfo->text = status;
  m_ConnectingSpinner->SetActive(isWaiting);
}

// Both messages go out even when there is no home screen to show the button on.
void MainMenuScript::OfferReconnect(Home home, const char* reason) {
  Publish(Messages::ReconnectPopup);
  if (home) {
    home->m_ConnectingSpinner->SetActive(false);
    home->m_ReConnectButton->SetActive(true);
  }
  Publish(Messages::Reconnect_Popup_01_Shown, "Reason", reason);
}

void MainMenuScript::ReConnectButtonOnTap() {
  Publish(Messages::Reconnect_Popup_01_Tap);
  Connector::Instance->connect();
  m_ReConnectButton->SetActive(false);
  m_ConnectingSpinner->SetActive(true);
}

void MainMenuScript::onConnectionSuccess(Home home) {
  if (home) home->ShowStatus("Logging In", true);
  // Outside the test, because a connection regained away from the home screen needs a login too.
  SendLogin();
}

// With the internet up, it is the watchdog's alert that offers the way back.
void MainMenuScript::onConnectionFailed(Home home) {
  const bool hasInternet = platform::Get().device->IsInternetReachable();
  const char* status =
      hasInternet ? "Connection failed!" : "You are not connected to the internet!";
  if (home) home->ShowStatus(status, false);
  if (!hasInternet) OfferReconnect(home, "no internet Connection");
}

void MainMenuScript::onLoginSuccess(Home home) {
  if (home) home->ShowStatus("Signing in to account", true);
}

void MainMenuScript::onLoginFailed(Home home) {
  // The connection is dropped first, so that a tap on the button starts again from connecting and
  // goes through onConnectionSuccess to a new login.
  Connector::Instance->disconnect();
  OfferReconnect(home, "login failed");
}

// The button stands on the connecting screen, which has gone by the time a player is logged out.
void MainMenuScript::onLogout(Home home) {
  Connector::Instance->disconnect();
  if (home) {
    home->ShowBars(false);
    home->m_SFS_ConnectingScreen->SetActive(true);
  }
  OfferReconnect(home, "logout");
}

void MainMenuScript::onRoomExtensionResponse(Home home, const net::Object& reply) {
  using namespace HomeCodes::IN_GAME_COMMANDS_HANDLE;
  using Constant::IN_GAME_COMMANDS::HANDLE::ON_PLAYER_FORCE_ROOM_DISCONNECTION;
  // Each reply, even one with an unknown action, puts a default record here, which is not the same
  // as no value. onSignIn and onPinData overwrite it afterwards, so this must stay ahead of the
  // switch.
  Settings::autoJoinData = Constant::AutoJoinData();
  switch (reply.FindInt("action").value_or(0)) {
    case ON_PLAYER_FORCE_ROOM_DISCONNECTION: onForceDisconnection(reply); break;
    case ON_PLAYER_SIGN_IN_SUCCESS: onSignIn(home, reply); break;
    case ON_PLAYER_PROFILE_UPDATE:
      // StoreProfile stands first in the condition so that the profile is kept even without a home
      // screen.
      if (StoreProfile(reply) && home) home->RefreshHeader();
      break;
    case ON_PLAYER_LEFT_TABLE_RESULT:
      if (home) home->RefreshHeader();
      break;
    case ON_PIN_DATA: onPinData(home, reply); break;
    default: break;
  }
}

void MainMenuScript::onForceDisconnection(const net::Object& reply) {
  NoteDisconnectionReason(reply.FindInt("reason").value_or(0));
  kTrickRoom.Leave();
}

void MainMenuScript::onSignIn(Home home, const net::Object& reply) {
  if (home) {
    home->m_SFS_ConnectingScreen->SetActive(false);
    if (PlayerProfile::isProfileInit()) {
      home->ShowMenu();
      home->OpenSceneAfterSignIn();
    } else {
      home->avatarNickNameScript->SetActive(true);
      home->ShowBars(false);
    }
  }
  // Without a profile the reply's table is not read either, and the default record from
  // onRoomExtensionResponse stays.
  if (!StoreProfile(reply)) return;
  if (home) home->RefreshHeader();
  Settings::autoJoinData = ReadTableToJoin(reply, kNoTableAtSignIn);
}

void MainMenuScript::onPinData(Home home, const net::Object& reply) {
  Settings::autoJoinData = ReadTableToJoin(reply, kNoTableForPin);
  Settings::isPrivate = false;
  if (!home) return;

  // One value decides both outcomes: with a table the joining screen covers the wait, without one
  // it is hidden and the alert follows.
  home->m_JoiningGameScreen->SetActive(Settings::autoJoinData.has_value());
  if (Settings::autoJoinData) {
    home->StartRoutine(home->autoJoinFriends());
    return;
  }
  AlertPopupScript& alert = *home->alertPopupScript;
  alert.SetActive(true);
  // The message below has a line break and needs both lines.
  alert.lbl_Msg->style.maxLines = 2;
  alert.SetMessage("Failed to Join Friend! \nTable not found!", "Ok");
}

Routine MainMenuScript::autoJoinFriends() {
  // Any other reply during the wait replaces the record.
  const std::optional<Constant::AutoJoinData> table = Settings::autoJoinData;
  co_await Wait(kJoinDelay);
  Settings::autoJoinData = table;
  Settings::isAutoJoinMode = true;
  PlayerProfile::isTutorialMode = false;
  PlayerProfile::isLiveMode = true;
  // A reason left from an earlier game would otherwise be shown by OnEnable on the next return to
  // the home screen.
  Settings::ReasonString.reset();
  LoadScene(kTrickGameScene);
}

}  // namespace varnock
