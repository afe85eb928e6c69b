/*
 * Deals the deck round the table one card at a time, then collects the bids and hands over the
 * first lead. DealCards starts a routine for each card, and offline the last of them leads on to
 * BidUpToLocalPlayer, which stops at the bid screen. The screen's callback picks the bidding up
 * again in GetPlayerFristChange. The place in the bidding order is kept across that pause in
 * iBidPlayerInedx.
 */
#include <algorithm>

#include "core/profile/PlayerProfile.h"
#include "core/startup/GameManager.h"
#include "core/widgets/CardScript.h"
#include "engine/Tween.h"
#include "foundation/broker/MessageBroker.h"
#include "rules/TrickRules.h"
#include "trickgame/Reports.h"
#include "trickgame/VN_CardEngine.h"
#include "trickgame/VN_InGameManager.h"
#include "trickgame/screens/TutorialMsgPopupScript.h"
#include "trickgame/screens/VN_MakeBidScreen.h"
#include "trickgame/seat/VN_CardDeckManager.h"
#include "trickgame/seat/VN_Player.h"

namespace varnock {
namespace {

using rules::kTrickSeats;

constexpr int kDeckSize = kTrickSeats * rules::kTricksPerRound;
constexpr int kDealtCardDepth = 990;
constexpr Seconds kDealInterval = 0.06;
constexpr Seconds kDealFlight = 0.2;
constexpr Seconds kBidInterval = 1;

}  // namespace

Ref<CardScript> VN_InGameManager::NewCardAtDealingPoint(const Card& card, Ref<GameObject> parent,
                                                        int depth) {
  const Ref<CardScript> view = Instantiate(prf_Empty_Card, parent)->Get<CardScript>();
  view->SetEmpty(card);
  view->UpdateDepth(depth);
  view->Get<BoxCollider>()->Enabled(false);
  // Set in world space after parenting, so the card starts at the dealing point whichever seat it
  // hangs under.
  view->gameObject()->WorldPosition(m_OnTableDealerPos->WorldPosition());
  return view;
}

// Takes dealer + 1 and wraps it: dealer 3 gives 4 % 4 = 0. The seat must not be negative, since %
// would keep the sign and rotate from before the first element. For seat 2 the bids go 2, 3, 0, 1.
// Only the copy is rotated, because seat numbers index arrayPlayer.
void VN_InGameManager::BeginDealAt(int seat) {
  iPlayerInedx = iNextDealerInedx = seat % kTrickSeats;
  iBidPlayerInedx = 0;
  arrayBidPlayer = arrayPlayer;
  std::rotate(arrayBidPlayer.begin(), arrayBidPlayer.begin() + iPlayerInedx, arrayBidPlayer.end());
  m_OnTableDealerPos->SetActive(true);
}

void VN_InGameManager::DealCards() {
  for (int k = 0; k < kDeckSize; ++k) {
    // The routines all start now and differ only in their delay: card 51 sets off after 3.06
    // seconds. With first seat 2, cards 0 to 3 go to seats 2, 3, 0 and 1.
    StartRoutine(CardPlayAnimation(k, arrayPlayer.at((iPlayerInedx + k) % kTrickSeats),
                                   kDealInterval * k, VN_CardEngine->listCards.at(k)));
  }
}

// The card is taken by value because the routine outlives the call, and a reference into listCards
// would not survive a new deck.
Routine VN_InGameManager::CardPlayAnimation(int index, Ref<VN_Player> PlayerObj, Seconds delay,
                                            Card card) {
  co_await Wait(delay);
  const Ref<CardScript> view =
      NewCardAtDealingPoint(card, PlayerObj->m_PlayeriCon, kDealtCardDepth);
  const Ref<VN_CardDeckManager> hand = PlayerObj->cardDeckManagerScript;
  hand->listCards.push_back(view);
  if (PlayerObj->isMe) {
    hand->ArrengeCardForMe(view);
  } else {
    Tween::Position(view, {Random::Range(-10, 10), Random::Range(-10, 10)}, kDealFlight);
    Tween::Scale(view, 0, kDealFlight, Ease::In);
  }
  if (index % 2 == 0) PlaySound(&GameManager::CardsDealSound);
  CloseOverlays();
  co_await Wait(kDealFlight);

  // Delays grow with the index and flights last equally long, so when the last card is down the
  // others are too.
  if (index == kDeckSize - 1 && !PlayerProfile::isLiveMode) StartRoutine(BidUpToLocalPlayer());
}

void VN_InGameManager::FlipTheCrads() {
  StartRoutine(LocalPlayer()->cardDeckManagerScript->FlipTheCrads());
}

Routine VN_InGameManager::BidUpToLocalPlayer() {
  FlipTheCrads();
  co_await Wait(3);
  Routine lookAtCards = TutorialStep();
  co_await lookAtCards;

  // Leaves iBidPlayerInedx at the local player. In the order 2, 3, 0, 1 with the player at seat 0,
  // seats 2 and 3 show their bids and the index stops at 2.
  for (iBidPlayerInedx = 0; !arrayBidPlayer.at(iBidPlayerInedx)->isMe; ++iBidPlayerInedx) {
    arrayBidPlayer[iBidPlayerInedx]->ShowHands();
    co_await Wait(kBidInterval);
  }
  co_await Wait(0.4);

  OpenBidScreen();
  Routine makeBid = TutorialStep(TutorialMsgPopupScript::Closing::ByPlaying);
  co_await makeBid;
}

void VN_InGameManager::OpenBidScreen() {
  vn_MakeBitScreen->SetActive(true);
  vn_MakeBitScreen->SetCallBack(Bind(this, &VN_InGameManager::GetCallBackFromBidScreen));
}

void VN_InGameManager::GetCallBackFromBidScreen(int iPlayerBit) {
  const Ref<VN_Player> me = LocalPlayer();
  StartRoutine(me->cardDeckManagerScript->ReArrengeCard(0, 0, 0, false));
  if (!PlayerProfile::isLiveMode) {
    StartRoutine(GetPlayerFristChange(iPlayerBit));
    return;
  }
  sendCallValue(iPlayerBit);
  me->iHandsBid = iPlayerBit;
  me->ShowTricksAndBid();
  m_WaitingAnimation->SetActive(true);
}

Routine VN_InGameManager::GetPlayerFristChange(int iPlayerBit) {
  m_BackButton->SetActive(true);
  arrayPlayer.at(iPlayerInedx)->SetFristChaal();
  LocalPlayer()->iHandsBid = iPlayerBit;
  for (const Ref<VN_Player>& seat : arrayPlayer) {
    // Must be bound before GiveTurnTo below, as this callback is how a played card reaches
    // PlayerChangesDone.
    seat->SetPlayerCallBack(Bind(this, &VN_InGameManager::PlayerChangesDone));
  }

  // Goes on from the index BidUpToLocalPlayer left, so the local player's bid is the first shown
  // here and the seats before it are not repeated.
  for (; iBidPlayerInedx < kTrickSeats; ++iBidPlayerInedx) {
    arrayBidPlayer.at(iBidPlayerInedx)->ShowHands();
    co_await Wait(kBidInterval);
  }
  co_await Wait(0.5);
  Routine lesson = TutorialStep();
  co_await lesson;

  GiveTurnTo(iPlayerInedx);
  PublishStanding(RoundTopic(iRoundCount + 1, "BidComplete"),
                  {{"bid", std::to_string(iPlayerBit)}});
}

void VN_InGameManager::PublishStanding(const std::string& topic, JsonObject parameters) {
  parameters.Set("score", PointsText(LocalPlayer()->getCumulativeScore()));
  parameters.Set("hiscore", PointsText(getHighestScore()));
  Orlo::MessageBroker::Publish(topic, parameters);
}

// Also hands the value to the profile, although it is const. It is the best total at this table
// now, and needs at least one seat, since the maximum of an empty range is undefined.
float VN_InGameManager::getHighestScore() const {
  const float highest = std::ranges::max(Totals());
  PlayerProfile::highestScore(highest);
  return highest;
}

std::vector<float> VN_InGameManager::Totals() const {
  std::vector<float> totals;
  for (const Ref<VN_Player>& seat : arrayPlayer) totals.push_back(seat->GetTotalPoints());
  return totals;
}

}  // namespace varnock
