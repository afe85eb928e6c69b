/*
 * Drives one seat: it passes the turn on to the seat's card deck, hears back through
 * CallbackFromCardDeck, and keeps the bid, the tricks taken and the points of each round. Within a
 * round the bid comes first, CollectCard adds the tricks won, and CalculateRoundPoint must run
 * before ReSetRound clears both numbers. The resets nest: ReSetAll includes ReSetRound, which
 * includes ReSetTrick.
 */
#include "trickgame/seat/VN_Player.h"

#include <fmt/core.h>
#include <array>

#include "core/device/Vibrate.h"
#include "core/profile/PlayerProfile.h"
#include "core/widgets/ChatBubble.h"
#include "rules/ComputerPlayer.h"
#include "rules/TrickRules.h"
#include "rules/TrickScore.h"
#include "trickgame/VN_InGameManager.h"
#include "trickgame/seat/CardMoves.h"
#include "trickgame/seat/VN_CardDeckManager.h"

namespace varnock {
namespace {

constexpr std::array<Vec2, rules::kTrickSeats> kBidBubbleSpots = {
    {{-115, 20}, {112, 20}, {120, 20}, {-110, 30}}};
constexpr Seconds kBubbleTime = 0.4;
// A collected card is destroyed 0.01 seconds after its flight ends, not in the middle of it.
constexpr Seconds kCollectFlight = 0.4, kCollectedLife = 0.41, kCountPulse = 0.3;

Ref<CardScript> CardIn(Ref<GameObject> slot) {
  const Ref<GameObject> card = slot->Child(kPlayedCardName);
  return card ? card->Get<CardScript>() : Ref<CardScript>();
}

}  // namespace

void VN_Player::Start() {
  cardDeckManagerScript->SetCardDeckCallBack(Bind(this, &VN_Player::CallbackFromCardDeck));
  if (isMe) {
    ShowLocalProfile();
  } else if (!PlayerProfile::isLiveMode) {
    ScaleNamePlates(0, 0);
  }
  ReSetAll();
}

// The highest flag wins, and a seat with none of them is place 0.
int VN_Player::Place() const { return isPlayer_3 ? 3 : isPlayer_2 ? 2 : isPlayer_1 ? 1 : 0; }

void VN_Player::SetPlayerChanges(std::vector<Card> playerChaalInRound) {
  if (!isMe) {
    cardDeckManagerScript->OpponentPlayCrad(std::move(playerChaalInRound), Place());
    return;
  }
  // Shown first, because HighlightCards plays a last card by itself, and the report of that card
  // hides the warning.
  turnWarningShow();
  cardDeckManagerScript->HighlightCards(std::move(playerChaalInRound), Place());
  Util::Vibrate();
}

void VN_Player::SetPlayerHighlight(std::vector<Card> playerChaalInRound) {
  turnWarningShow();
  cardDeckManagerScript->PlayPlayerChaalHighlightForLive(std::move(playerChaalInRound));
  Util::Vibrate();
}

void VN_Player::CallbackFromCardDeck(const Card& card) {
  if (_CallBack) _CallBack(card);
  turnWarningHide();
}

void VN_Player::turnWarningShow() {
  if (m_YourTurnBg) m_YourTurnBg->SetActive(true);
}

void VN_Player::turnWarningHide() {
  if (m_YourTurnBg) m_YourTurnBg->SetActive(false);
}

void VN_Player::ShowHands() {
  // The local player's bid must already be in iHandsBid; a computer's is worked out here from its
  // hand.
  ShowHandsForLive(isMe ? iHandsBid : rules::ComputerBid(cardDeckManagerScript->Records()));
}

void VN_Player::ShowHandsForLive(int betCount) {
  iHandsBid = betCount;
  ShowTricksAndBid();
  lbl_iBid->text = fmt::format("I Bid {}", iHandsBid);
  StartRoutine(IBidAnimation());
}

void VN_Player::UpdateBidValuesForLive() {
  iHandsBid = 0;
  lbl_Hand->text = "0/0";
}

void VN_Player::ShowTricksAndBid() {
  lbl_Hand->text = fmt::format("{}/{}", iCurrentHandCount, iHandsBid);
}

Routine VN_Player::IBidAnimation() {
  ResetBidBubble();
  co_await NextFrame();
  Tween::Scale(m_iBidBg, 1, kBubbleTime);
  Tween::Position(m_iBidBg, kBidBubbleSpots.at(Place()), kBubbleTime);
  // Counted from the start of the growth, so the bubble stands at full size for about 0.6 seconds.
  co_await Wait(1);
  ResetBidBubble();
}

void VN_Player::ResetBidBubble() {
  Tween::Scale(m_iBidBg, 0, 0);
  Tween::Position(m_iBidBg, {}, 0);
}

Ref<GameObject> VN_Player::CentreSlot() const { return varnockInGame->CentreSlot(Place()); }

Ref<CardScript> VN_Player::GetCenretCard() const { return CardIn(CentreSlot()); }

Routine VN_Player::CollectCard() {
  co_await NextFrame();
  PlaySound(&GameManager::CardsDealSound);
  for (int slot = 0; slot < rules::kTrickSeats; ++slot) {
    const Ref<CardScript> card = CardIn(varnockInGame->CentreSlot(slot));
    if (!card) continue;
    FlyTo(card, m_PlayeriCon, kCollectFlight);
    // Must follow FlyTo, which sets the scale back to 1.
    Tween::Scale(card, 0.15, kCollectFlight);
    Destroy(card, kCollectedLife);
  }
  co_await Wait(kCollectedLife);

  Tween::Scale(lbl_Hand, 2, kCountPulse);
  co_await Wait(kCountPulse);
  // The count rises about 0.7 seconds after the call, so whoever scores the round has to wait for
  // this routine to finish.
  ++iCurrentHandCount;
  ShowTricksAndBid();
  Tween::Scale(lbl_Hand, 1, kCountPulse);
}

void VN_Player::CalculateRoundPoint() {
  listRoundResult.push_back(rules::RoundPoints(iHandsBid, iCurrentHandCount));
}

float VN_Player::GetTotalPoints() const { return rules::TotalPoints(listRoundResult); }

float VN_Player::getCurrentRoundPoints() const {
  // Gives 0 before the first round is scored.
  return listRoundResult.empty() ? 0 : listRoundResult.back();
}

float VN_Player::getCumulativeScore() const {
  const float total = GetTotalPoints();
  // Reading the score also stores it in the profile, whichever seat is asked.
  PlayerProfile::cumulativeScore(total);
  return total;
}

void VN_Player::ReSetTrick() {
  isFristChaal = false;
  ShowTricksAndBid();
}

void VN_Player::ReSetRound() {
  ResetBidBubble();
  // Zeroed before ReSetTrick, which writes both numbers into the label.
  iHandsBid = iCurrentHandCount = 0;
  ReSetTrick();
}

void VN_Player::ReSetAll() {
  ReSetRound();
  iCurrentPosition = 0;
  listRoundResult.clear();
  HideDealer();
  turnWarningHide();
  m_iConStatus->SetActive(false);
  m_ChatMsg->SetActive(false);
}

}  // namespace varnock
