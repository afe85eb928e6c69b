/*
 * Shows a joined friend who else is waiting at the table, and leaves it with a reason when the
 * session ends. Each change redraws from the table passed in, so no player count is kept here.
 */
#include "trickgame/online/InviteeFriendPopupScript.h"

#include "core/profile/ScreenReport.h"
#include "core/profile/Settings.h"
#include "core/startup/GameConfig.h"

namespace varnock {

void InviteeFriendPopupScript::OnEnable() {
  ReportScreenOpened(GameConfig::ScreenName_vs_friends_join_room);
}

void InviteeFriendPopupScript::initWaitingForGame(const Constant::Table& table) {
  // ShowPlayers fills the seats and returns the number to display.
  ShowCountAndCode(ShowPlayers(table.players), table);
}

void InviteeFriendPopupScript::initWaitingForGame(const std::optional<Constant::Player>& player,
                                                  const Constant::Table& table) {
  if (player) ShowPlayer(table.getPlayerPos(*player), *player);
  ShowCountAndCode(player ? 1 : 0, table);
}

void InviteeFriendPopupScript::removePlayerToInviteeSlot(const Constant::Table& table) {
  // Cleared before the refill, since a shorter list would not overwrite the last seat.
  ClearSeats();
  initWaitingForGame(table);
}

void InviteeFriendPopupScript::gameSessionWasTerminated() {
  Settings::ReasonString = "Time Out! Host left the game.";
  LeaveTable();
}

}  // namespace varnock
