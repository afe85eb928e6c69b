/*
 * Keeps the seats on screen in step with the players who join and leave, and takes the screen from
 * waiting to playing. A join updates the player's seat; for the local player it also redraws the
 * round, dealer, bids and results if there is a game to catch up with, and at a private table that
 * is not active it brings up the waiting popup. onGameStart closes the waiting parts and turns a
 * spectator into a player before startGame redraws the other seats. Seat n of table.players is
 * drawn by arrayPlayer[n], and seat 0 is treated as the local player's.
 */
#include <fmt/core.h>
#include <algorithm>

#include "core/profile/Settings.h"
#include "rules/TrickRules.h"
#include "trickgame/VN_InGameManager.h"
#include "trickgame/online/InviteFriendPopupScript.h"
#include "trickgame/online/InviteeFriendPopupScript.h"
#include "trickgame/screens/VN_MakeBidScreen.h"
#include "trickgame/screens/VN_ShowScoreBoardScreen.h"
#include "trickgame/seat/VN_CardDeckManager.h"
#include "trickgame/seat/VN_Player.h"

namespace varnock {
namespace {

void ShowIdentity(VN_Player& view, const Constant::Player& player, bool isLocalPlayer) {
  view.setPlayerName(player.name);
  view.setPlayerAvatar(player.avatar, isLocalPlayer, player.isActive);
}

}  // namespace

void VN_InGameManager::onPlayerJoined(const Constant::Player& player, const RoundResults& results,
                                      const std::vector<Constant::CallBet>& callBets) {
  const bool isMe = player.isMe(localId);
  const bool holdsCards = player.cards && !player.cards->empty();
  if (isMe && player.isSpectator) {
    iAmSpectator = true;
    spectatorMessage->SetActive(true);
  }
  // A player who comes back with cards in hand needs the same catching up as a spectator, even if
  // the table is not marked active.
  if (isMe && (player.isSpectator || holdsCards || table.isActive))
    ShowGameUnderWay(results, callBets);
  if (player.isSpectator) return;

  setStatus(player);
  if (table.isActive) return;
  if (isMe) StartRoutine(FindingOpponent());
  if (!table.isPrivate) return;
  if (Settings::isPrivate) {
    inviteFriendPopupScript->addPlayerToInviteSlot(player, table);
  } else {
    inviteeFriendPopupScript->SetActive(true);
    inviteeFriendPopupScript->initWaitingForGame(table);
  }
}

void VN_InGameManager::ShowGameUnderWay(const RoundResults& results,
                                        const std::vector<Constant::CallBet>& callBets) {
  model.round = table.round;
  ShowRoundLabel();
  if (table.dealer >= 0) FollowDealer();
  // Bids can be matched to seats only if there is one for each player. With 4 players and 3 bids,
  // names and avatars are still drawn but the bids stay as they were, as bids[seat] could
  // otherwise run past the end.
  const bool hasBids = callBets.size() == table.players.size();
  const std::vector<Constant::CallBet> bids =
      hasBids ? table.adjustCallbetsPositioning_1(callBets) : callBets;
  for (size_t seat = 0; seat < table.players.size(); ++seat) {
    const Constant::Player& player = table.players[seat];
    VN_Player& view = *arrayPlayer.at(seat);
    view.SetStatusBg(player.isActive);
    ShowIdentity(view, player, player.isMe(localId));
    if (!hasBids) continue;
    view.iHandsBid = bids[seat].bet;
    view.iCurrentHandCount = bids[seat].current;
    view.ShowTricksAndBid();
  }
  // The table's round is the one being played, which the board would count as finished.
  if (!results.empty()) drawResults(results, static_cast<int>(results.size()));
}

void VN_InGameManager::onPlayerLeft(const Constant::Player& player) {
  setStatus(player);
  if (!table.isPrivate) return;
  // Goes by the popup that is on screen, so with neither open only the seat changes.
  if (inviteeFriendPopupScript->IsShown()) {
    inviteeFriendPopupScript->removePlayerToInviteeSlot(table);
  } else if (inviteFriendPopupScript->IsShown()) {
    inviteFriendPopupScript->removePlayerToInviteSlot(table);
  }
}

void VN_InGameManager::onGameStart() {
  waitingScreen->SetActive(false);
  waitingScreenInvitee->SetActive(false);
  inviteFriendPopupScript->Hide();
  inviteeFriendPopupScript->Hide();
  stopTimers();

  const std::optional<Constant::Player> me = table.getPlayerById(localId);
  if (iAmSpectator && me && !me->isSpectator) {
    // Left open, the board would count the game that was only watched as the player's own.
    vn_ShowScoreBoardScreen->SetActive(false);
    iAmSpectator = false;
    spectatorMessage->SetActive(false);
    ShowIdentity(*LocalPlayer(), *me, true);
  }
  startGame();
}

void VN_InGameManager::startGame() {
  // Starts past seat 0, the local player's, whose name and avatar onGameStart redraws when a
  // spectator becomes a player.
  for (size_t seat = 1; seat < table.players.size(); ++seat) {
    const Constant::Player& player = table.players[seat];
    if (!player.isSpectator) arrayPlayer.at(seat)->SetStatusBg(player.isActive);
    ShowIdentity(*arrayPlayer.at(seat), player, player.isMe(localId));
  }
  playerChaalInRound.Clear();
  vn_MakeBitScreen->SetActive(false);
}

void VN_InGameManager::setStatus(const Constant::Player& player) {
  // A player without a seat, or one who only watches, changes nothing on screen.
  const std::optional<int> seat = table.FindSeat(player);
  if (!seat || player.isSpectator) return;
  arrayPlayer.at(*seat)->SetStatusBg(player.isActive);
  ShowIdentity(*arrayPlayer.at(*seat), player, *seat == 0);
}

void VN_InGameManager::FollowDealer() {
  // A dealer out of range, such as -1, leaves model.dealer as it was, so the marker is redrawn at
  // the last known seat and arrayPlayer is not indexed with the bad value.
  if (table.dealer >= 0 && table.dealer < rules::kTrickSeats) model.dealer = table.dealer;
  showDealerIcon();
}

void VN_InGameManager::showDealerIcon() {
  // Clearing each seat first leaves a single marker after the dealer has moved.
  for (const Ref<VN_Player>& seat : arrayPlayer) seat->HideDealer();
  arrayPlayer.at(model.dealer)->ShowDealer();
}

void VN_InGameManager::ShowRoundLabel() {
  lbl_Round->text = fmt::format("Round {}", model.round);
  lbl_Round->SetActive(true);
}

void VN_InGameManager::stopTimers() {
  for (const Ref<VN_Player>& seat : arrayPlayer) {
    seat->cardDeckManagerScript->stopTimer();
    seat->cardDeckManagerScript->hideStopTimerBg();
  }
}

}  // namespace varnock
