/*
 * Carries a live round from the choice of dealer through the deal and the bids to the score board.
 * The dealer's seat in the model decides who has the first turn, the timed startRound routine
 * deals and then opens the bid screen, and the end of the round raises the round number that the
 * next dealer choice depends on. A spectator gets the announcement and the label, but no deal and
 * no bid screen.
 */
#include <limits>

#include "core/connection/Connector.h"
#include "trickgame/VN_CardEngine.h"
#include "trickgame/VN_InGameManager.h"
#include "trickgame/online/OnlineSeats.h"
#include "trickgame/screens/VN_MakeBidScreen.h"
#include "trickgame/seat/CardMoves.h"
#include "trickgame/seat/VN_CardDeckManager.h"
#include "trickgame/seat/VN_Player.h"

namespace varnock {
namespace {

using rules::kTrickSeats;
using rules::kTricksPerRound;

// Card k of the deal sets off after k times this, so the card with k = 10 waits 0.35 seconds.
constexpr Seconds kDealInterval = 0.035;
constexpr Seconds kDealTime = 2;
constexpr Seconds kLookAtCards = 3;

}  // namespace

void VN_InGameManager::onDealerSelected(const Constant::Player& player,
                                        const std::optional<std::vector<Card>>& cards) {
  playerChaalInRound.Clear();
  ResetSeatsForRound();
  m_WaitingAnimation->SetActive(!cards);
  stopTimers();
  setStatus(player);
  if (iAmSpectator) return;
  model.round = table.round;
  findDealer(table.getPlayerPos(player), cards.value_or(std::vector<Card>()));
}

void VN_InGameManager::findDealer(int dealer, std::vector<Card> cards) {
  // The seat passed in matters only in the first round, where the draw is shown. Later the dealer
  // moves on one seat from the one in the model, so from 0 to 3.
  if (model.round == 1) {
    StartRoutine(selectFirstRoundDealer(dealer, std::move(cards)));
    return;
  }
  model.dealer = SeatBefore(model.dealer);
  showDealerIcon();
}

Routine VN_InGameManager::selectFirstRoundDealer(int dealer, std::vector<Card> cards) {
  // Without a card for every seat, the deck's own stand in.
  if (cards.size() == kTrickSeats) {
    cards = table.adjustCallbetsPositioning(std::move(cards));
    // The cards come in seat order, but the views at 1 and 3 have changed places, so their cards
    // must change too.
    std::swap(cards[1], cards[3]);
    VN_CardEngine->SetDealerCards(std::move(cards));
  }
  return DrawForDealer(dealer, ExchangedPosition(dealer));
}

void VN_InGameManager::onRoundStart(std::vector<Card> cards) {
  // DealOnline reads one own card per trick and would throw on a shorter hand. A spectator is
  // dealt nothing, so the size does not matter there.
  if (!iAmSpectator && cards.size() < kTricksPerRound) return;
  m_WaitingAnimation->SetActive(false);
  stopTimers();
  StartRoutine(startRound(std::move(cards)));
  model.currentPlayerTurn = SeatBefore(model.dealer);
  // onTurnStart shows whatever bids it finds here, so those of the last round must be gone.
  bidValues.clear();
}

Routine VN_InGameManager::startRound(std::vector<Card> cards) {
  playerChaalInRound.Clear();
  for (const Ref<VN_Player>& seat : arrayPlayer) seat->ReSetRound();
  Routine announcement = AnnounceRound(model.round);
  co_await announcement;

  if (!iAmSpectator) DealOnline(cards);
  ShowRoundLabel();
  co_await Wait(kDealTime);

  // The bid screen may have been opened during the wait; flipping the cards and opening it again
  // would then be wrong.
  if (vn_MakeBitScreen->IsShown()) co_return;
  if (!iAmSpectator) FlipTheCrads();
  co_await Wait(kLookAtCards);

  if (iAmSpectator) co_return;
  CloseOverlays();
  OpenBidScreen();
}

// Only the local hand is known, so the others are dealt backs from the local deck.
void VN_InGameManager::DealOnline(const std::vector<Card>& ownCards) {
  DiscardLeftovers();
  BeginDealAt(iDealerInedx + 1);
  // Deals in circles, one card to each seat. k / kTrickSeats is the number of finished circles:
  // with four seats, k = 6 is in the second circle, so the local player's card there is
  // ownCards[1].
  for (int k = 0; k < kTrickSeats * kTricksPerRound; ++k) {
    const Ref<VN_Player> seat = arrayPlayer.at((iPlayerInedx + k) % kTrickSeats);
    const Card& card = seat->isMe ? ownCards.at(k / kTrickSeats) : VN_CardEngine->listCards.at(k);
    StartRoutine(CardPlayAnimation(k, seat, kDealInterval * k, card));
  }
}

// On a slow link a tap can cross the card that the server plays for a silent player. Whatever such
// a round leaves behind must not spoil the next.
void VN_InGameManager::DiscardLeftovers() {
  for (const Ref<VN_Player>& seat : arrayPlayer) {
    // The list is emptied before its cards are destroyed, so the seat is not left holding any of
    // them.
    for (const Ref<CardScript>& card : std::exchange(seat->cardDeckManagerScript->listCards, {})) {
      Destroy(card);
    }
    for (const Ref<GameObject>& card : seat->CentreSlot()->Children()) {
      if (card->name == kPlayedCardName) Destroy(card);
    }
  }
}

void VN_InGameManager::sendCallValue(int iCallValue) const {
  Connector::Instance->SendCommand(Constant::IN_GAME_COMMANDS::SEND::SET_ROUND_CALL_VALUE,
                                   {{"callValue", iCallValue}});
}

// The player is taken by value because the routine resumes a frame later, when the caller's reply
// may be gone.
Routine VN_InGameManager::onCallValue(Constant::Player player, int bid) {
  co_await NextFrame();
  setStatus(player);
  bidValues[table.getPlayerPos(player)] = bid;
}

void VN_InGameManager::onRoundEnded(RoundResults results) {
  ShowChatButtons(false);
  currentResults = std::move(results);
  endMatch(currentResults);
}

void VN_InGameManager::endMatch(const RoundResults& roundResults) {
  drawResults(roundResults, model.round);
  // Raised only after the results are drawn under the old number. The limit prevents signed
  // overflow.
  if (model.round < std::numeric_limits<int>::max()) ++model.round;
}

void VN_InGameManager::drawResults(const RoundResults& roundResults, int round) {
  OpenScoreBoard(table.adjustResultsPositioning(roundResults), round, table.roundsLimit);
}

}  // namespace varnock
