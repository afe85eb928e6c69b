/*
 * Shows the host who has joined and the room code, and runs a countdown that ends in cancelling
 * unless the host starts the game first. Newcomers are added one at a time, while a departure
 * rebuilds the seats from the table.
 */
#include "trickgame/online/InviteFriendPopupScript.h"

#include "core/connection/Connector.h"
#include "core/profile/ScreenReport.h"
#include "core/startup/GameConfig.h"
#include "core/startup/GameManager.h"
#include "core/widgets/Countdown.h"
#include "engine/widgets/Button.h"

namespace varnock {
namespace {

constexpr int kWaitSeconds = 100;
constexpr int kRefilledAvatarSize = 100;

}  // namespace

void InviteFriendPopupScript::OnEnable() {
  ReportScreenOpened(GameConfig::ScreenName_vs_friends_room_created);
}

void InviteFriendPopupScript::Start() {
  WaitingPopup::Start();
  OnClick(m_StartGameButton, Bind(this, &InviteFriendPopupScript::StartGameButtonOnTap));
}

void InviteFriendPopupScript::startTimer() {
  // Stops an earlier countdown first, so a second call starts the time afresh and never leaves two
  // running.
  stopTimer();
  countdown_ = StartRoutine(
      Countdown(lbl_Timer, kWaitSeconds, Bind(this, &InviteFriendPopupScript::TimerOut)));
}

void InviteFriendPopupScript::addPlayerToInviteSlot(const Constant::Player& player,
                                                    const Constant::Table& table) {
  // The count is also the next free slot: with 2 players shown, the newcomer takes slot 2 and the
  // count becomes 3. Once minPlayers are shown, more are ignored.
  if (iRealPlayers < minPlayers) ShowPlayer(iRealPlayers++, player);
  ShowCountAndCode(iRealPlayers, table);
}

void InviteFriendPopupScript::removePlayerToInviteSlot(const Constant::Table& table) {
  ClearSeats();
  initWaitingForGame(table);
}

void InviteFriendPopupScript::initWaitingForGame(const Constant::Table& table) {
  iRealPlayers = ShowPlayers(table.players, kRefilledAvatarSize);
  ShowCountAndCode(iRealPlayers, table);
}

void InviteFriendPopupScript::StartGameButtonOnTap() {
  // Stopped first, so that the countdown cannot run out and cancel the table while its game is
  // being started.
  stopTimer();
  PlayTapSound();
  forceStartGame();
}

void InviteFriendPopupScript::forceStartGame() {
  Connector::Instance->SendCommand(Constant::IN_GAME_COMMANDS::SEND::FORCE_GAME_START);
  Hide();
}

}  // namespace varnock
