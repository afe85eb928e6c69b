/*
 * Plays the tricks of a live round, driven by the server's replies. A turn start shows pending
 * bids and hands the turn to a seat, a turn end moves the card to the centre, and the end of a
 * hand gives the trick to its winner. playerChaalInRound holds the cards of the trick in progress,
 * and model.currentPlayerTurn holds the seat to play or kCardSent.
 */
#include "core/connection/Connector.h"
#include "core/startup/GameManager.h"
#include "trickgame/VN_InGameManager.h"
#include "trickgame/online/OnlineSeats.h"
#include "trickgame/screens/VN_MakeBidScreen.h"
#include "trickgame/seat/VN_CardDeckManager.h"
#include "trickgame/seat/VN_Player.h"

namespace varnock {
namespace {

// As the seat whose turn it is: the local player's card has been sent.
constexpr int kCardSent = -1;
constexpr Seconds kBidsShown = 2;
constexpr Seconds kWinnerShown = 0.8;

}  // namespace

Routine VN_InGameManager::onTurnStart(Constant::Player player) {
  m_WaitingAnimation->SetActive(false);
  ShowChatButtons(true);
  setStatus(player);
  FollowDealer();
  vn_MakeBitScreen->SetActive(false);

  // Read before the loop empties bidValues. Only the first turn after the bidding therefore pauses
  // for 2 seconds; later ones find no bids and wait 0.
  const Seconds pause = bidValues.empty() ? 0 : kBidsShown;
  for (const auto& [seat, bid] : std::exchange(bidValues, {})) {
    arrayPlayer.at(seat)->ShowHandsForLive(bid);
  }
  co_await Wait(pause);

  stopTimers();
  // Comes after the wait on purpose: if onTurnEnded stops this routine meanwhile, a turn that is
  // already over is not offered again.
  model.currentPlayerTurn = table.getPlayerPos(player);
  if (player.isMe(localId)) {
    startTurn();
  } else {
    arrayPlayer.at(model.currentPlayerTurn)->cardDeckManagerScript->startTimer();
  }
}

void VN_InGameManager::startTurn() {
  LocalPlayer()->SetPlayerCallBack(Bind(this, &VN_InGameManager::PlayerChangesDone));
  LocalPlayer()->SetPlayerHighlight(playerChaalInRound.Cards());
}

void VN_InGameManager::playTurn(const Card& card) {
  playerChaalInRound.Put(LocalPlayer(), card);
  FollowDealer();
  // Lets one card out per turn. The mark set below stays until a turn start or turn end puts a
  // real seat back, so a second tap sends nothing.
  if (model.currentPlayerTurn == kCardSent) return;
  model.currentPlayerTurn = kCardSent;
  Connector::Instance->SendCommand(Constant::IN_GAME_COMMANDS::SEND::PLAY_TURN, {},
                                   {{"card", rules::CardText(card)}});
}

void VN_InGameManager::onTurnEnded(const Constant::Player& player, const std::vector<Card>& cards) {
  if (cards.empty()) return;
  // When replies arrive in a bunch, the turn is over before it was shown to begin.
  turnStart_.Stop();
  setStatus(player);
  FollowDealer();
  // endTurn takes its seat from the model, so this must be set before the call.
  model.currentPlayerTurn = table.getPlayerPos(player);
  endTurn(cards.front());
  stopTimers();
}

void VN_InGameManager::endTurn(const Card& selecteCard) {
  const int seat = model.currentPlayerTurn;
  const Ref<VN_Player> view = arrayPlayer.at(seat);
  if (view->isMe && iAmSpectator) return;
  if (view->isMe) {
    view->cardDeckManagerScript->PlayPlayerChaalForLive(selecteCard);
    view->turnWarningHide();
  } else {
    view->cardDeckManagerScript->PlayOpponentChaalForLive(seat, selecteCard);
  }
  playerChaalInRound.Put(view, selecteCard);
}

Routine VN_InGameManager::onHandFinished(Constant::Player playerWinner) {
  FollowDealer();
  const int seat = table.getPlayerPos(playerWinner);
  const Ref<VN_Player> winner = arrayPlayer.at(seat);
  // At once, since the next trick's lead may arrive while this one is still on show.
  playerChaalInRound.Clear();
  // The card of seat 1 is found through the view at 3, whereas the trick itself goes to the
  // winner's own view.
  MarkTrickWinner(arrayPlayer.at(ExchangedPosition(seat)));
  PlaySound(&GameManager::HandWinSound);
  co_await Wait(kWinnerShown);

  // Uses the view looked up before the wait, as the model's current turn may have moved on by now.
  CollectTrick(winner);
  if (!iAmSpectator) CountTrick(playerWinner.isMe(localId));
}

}  // namespace varnock
