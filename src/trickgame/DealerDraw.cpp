/*
 * Plays out the draw that picks a dealer: a card flies to each seat, all turn over, the winner is
 * marked and the cards gather at the dealer's mark. DrawForDealer awaits the gathering, so its
 * caller goes on only when the cards are gone. MakeDealer has to run before GatherAtDealerMark,
 * which reads dealerPlayer.
 */
#include "core/startup/GameManager.h"
#include "core/widgets/CardScript.h"
#include "engine/Tween.h"
#include "trickgame/VN_CardEngine.h"
#include "trickgame/VN_InGameManager.h"
#include "trickgame/screens/TutorialMsgPopupScript.h"
#include "trickgame/seat/CardMoves.h"
#include "trickgame/seat/VN_Player.h"

namespace varnock {
namespace {

constexpr int kFirstCardDepth = 50;
constexpr float kTinyCard = 0.2;

}  // namespace

Routine VN_InGameManager::DrawForDealer(int dealerSeat, int winningCard) {
  Routine announcement = Announce("Dealer Selection", 230, 0.3);
  co_await announcement;

  ResetSeatsForRound();
  std::vector<Ref<CardScript>> drawn;
  for (int p = 0; p < std::ssize(arrayPlayer); ++p) {
    const Ref<CardScript> card =
        NewCardAtDealingPoint(VN_CardEngine->listDealerCards.at(p), arrayPlayer[p]->CentreSlot(),
                              kFirstCardDepth + kCardDepthStep * p);
    // A duration of 0 applies at once, so the second scale grows the card from 0.2 to full size.
    Tween::Scale(card, kTinyCard, 0);
    Tween::Position(card, {1, 1}, 0.2);
    Tween::Scale(card, 1, 0.2);
    PlaySound(&GameManager::CardsDealSound);
    drawn.push_back(card);
    co_await Wait(0.15);
  }
  co_await Wait(0.5);

  for (const Ref<CardScript>& card : drawn) StartRoutine(FlipfCard(card));
  MakeDealer(dealerSeat);
  Routine lesson = TutorialStep();
  co_await lesson;
  co_await Wait(0.8);

  for (int p = 0; p < std::ssize(drawn); ++p) {
    // Both tests must hold: if the card at winningCard is not a spade, no card is marked as the
    // winner.
    Judge(drawn[p], p == winningCard && drawn[p]->Card.type == rules::kSpades, Ease::Linear);
  }
  PlaySound(&GameManager::HandWinSound);
  co_await Wait(1.7);

  Routine gathering = GatherAtDealerMark(drawn);
  co_await gathering;
}

Routine VN_InGameManager::FlipfCard(Ref<CardScript> card) {
  return TurnFaceUp(card, 0.2, &GameManager::CardsFlipSound);
}

Routine VN_InGameManager::GatherAtDealerMark(std::vector<Ref<CardScript>> cards) {
  const Ref<GameObject> mark = dealerPlayer->m_iConDealer;
  dealerPlayer->ShowDealer();
  PlaySound(&GameManager::CardsDealSound);
  for (const Ref<CardScript>& card : cards) {
    FlyTo(card, mark, 0.4);
    Tween::Scale(card, kTinyCard, 0.4);
  }
  co_await Wait(0.5);

  // The 0.5 second wait outlasts the 0.4 second flight, so no card is destroyed while it still
  // moves.
  for (const Ref<CardScript>& card : cards) Destroy(card);
  Tween::Scale(mark, 1.65, 0.3);
  co_await Wait(0.3);
  Tween::Scale(mark, 1, 0.3);
  co_await Wait(0.5);
}

void VN_InGameManager::MakeDealer(int seat) {
  // A seat out of range throws here before either field changes, so dealerPlayer and iDealerInedx
  // still agree.
  dealerPlayer = arrayPlayer.at(seat);
  iDealerInedx = seat;
}

}  // namespace varnock
