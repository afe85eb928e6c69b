/*
 * Runs a seat's turn, from the start of the ring to the report of the card. A turn begins in
 * HighlightCards, PlayPlayerChaalHighlightForLive or OpponentPlayCrad, which store the trick so
 * far and start the timer. A tap, a timeout or the computer's choice then sends a card through
 * PlayToSlot, and DoAllActions hands it to the callback. Cards the server reports take the same
 * flight but are not reported back. listCards holds the cards still in hand, and the field `card`
 * carries the played one to the callback.
 */
#include "trickgame/seat/VN_CardDeckManager.h"

#include <algorithm>

#include "core/profile/PlayerProfile.h"
#include "rules/ComputerPlayer.h"
#include "rules/TrickRules.h"
#include "trickgame/VN_CardEngine.h"
#include "trickgame/VN_InGameManager.h"
#include "trickgame/screens/TutorialMsgPopupScript.h"
#include "trickgame/seat/CardMoves.h"
#include "trickgame/seat/VN_Player.h"

namespace varnock {
namespace {

using PlayerProfile::isLiveMode;
using PlayerProfile::isTutorialMode;

// kComputerTurn is the ring's time and also the longest thought, so a computer has played by the
// time its ring runs out.
constexpr float kLiveTurn = 6, kPlayerTurn = 10, kComputerTurn = 3;
constexpr float kShortestThought = 0.5, kTutorialThought = 0.32;
constexpr Seconds kPlayFlight = 0.5;
// Longer than kPlayFlight, so that offline the card has landed before it is reported.
constexpr Seconds kReportDelay = 0.8;

int Draw(int count) { return Random::Range(0, count); }

}  // namespace

std::vector<Card> VN_CardDeckManager::Records() const {
  std::vector<Card> records;
  for (const Ref<CardScript>& held : listCards) records.push_back(held->Card);
  return records;
}

int VN_CardDeckManager::GetHands() const { return rules::EstimateTricks(Records()); }

Ref<CardScript> VN_CardDeckManager::Find(const Card& wanted) const {
  const int index = rules::IndexOf(Records(), wanted);
  return index < 0 ? Ref<CardScript>() : listCards[index];
}

// Each call uses up a step, even when the script is over or the card is not in hand, so it may run
// only once a turn.
Ref<CardScript> VN_CardDeckManager::TakeScriptedCard() {
  if (!isTutorialMode || iPlayerIndex == -1) return {};
  const std::vector<Card>& script = TutorialScriptOf(iPlayerIndex);
  const int step = iTutorialIndex++;
  return step < std::ssize(script) ? Find(script[step]) : Ref<CardScript>();
}

VN_CardDeckManager::Cards VN_CardDeckManager::getHighlightCardListForPlayer() {
  if (const Ref<CardScript> scripted = TakeScriptedCard()) return {scripted};
  return rules::Pick(listCards, rules::LegalCards(Records(), _playerChaalInRound));
}

Ref<CardScript> VN_CardDeckManager::GetCardBaseOnCurrentChaals() {
  if (const Ref<CardScript> scripted = TakeScriptedCard()) return scripted;
  return listCards.at(rules::ComputerChoice(Records(), _playerChaalInRound, Draw));
}

void VN_CardDeckManager::HighlightCards(std::vector<Card> playerChaalInRound, int playerIndex) {
  iPlayerIndex = playerIndex;
  PlayPlayerChaalHighlightForLive(std::move(playerChaalInRound));
  if (isTutorialMode) {
    TutorialMsgPopupScript::Instance->ShowTutorialPopup(TutorialMsgPopupScript::Closing::ByPlaying);
  }
}

void VN_CardDeckManager::PlayPlayerChaalHighlightForLive(std::vector<Card> playerChaalInRound) {
  _playerChaalInRound = std::move(playerChaalInRound);
  // startTimer makes the whole hand touchable, so SetPlayable has to follow to narrow it to the
  // legal cards.
  startTimer();
  SetPlayable(getHighlightCardListForPlayer(), true);
  if (listCards.size() == 1) CardOntap(listCards.front());
}

void VN_CardDeckManager::OpponentPlayCrad(std::vector<Card> playerChaalInRound, int playerIndex) {
  iPlayerIndex = playerIndex;
  _playerChaalInRound = std::move(playerChaalInRound);
  startTimer();
  const float thought =
      isTutorialMode ? kTutorialThought : Random::Between(kShortestThought, kComputerTurn);
  StartRoutine(OpponentPlayCrad(listCards.size() == 1 ? kShortestThought : thought));
}

Routine VN_CardDeckManager::OpponentPlayCrad(Seconds delay) {
  co_await Wait(delay);
  stopTimer();
  if (listCards.empty()) co_return;
  PlayToSlot(GetCardBaseOnCurrentChaals(), varnockPlayer->CentreSlot());
  StartRoutine(DoAllActions());
}

void VN_CardDeckManager::CardOntap(Ref<GameObject> _card) {
  // A drag can end just after the turn has: by then the card is no longer touchable.
  if (!_card->Get<BoxCollider>()->Enabled()) return;
  if (isTutorialMode) TutorialMsgPopupScript::Instance->Hide();
  // Comes before PlayFromFan, while the card is still in listCards: CardTouch reaches only those,
  // and a card already thrown would stay touchable.
  stopTimer();
  PlayFromFan(_card->Get<CardScript>());
  StartRoutine(DoAllActions());
}

void VN_CardDeckManager::PlayPlayerChaalForLive(const Card& played) {
  stopTimer();
  // A card the player has already thrown is no longer in hand, so its own report moves nothing.
  if (const Ref<CardScript> held = Find(played)) PlayFromFan(held);
}

void VN_CardDeckManager::PlayOpponentChaalForLive(int iPos, const Card& played) {
  stopTimer();
  if (listCards.empty()) return;
  // Any card will do for an opponent: the first takes on the reported face just before it is
  // thrown.
  listCards.front()->Card = played;
  PlayToSlot(listCards.front(), VN_InGameManager::Instance->CentreSlot(iPos));
}

void VN_CardDeckManager::PlayFromFan(Ref<CardScript> played) {
  played->isMoving = true;
  played->SetEnableColor();
  PlayToSlot(played, varnockPlayer->CentreSlot());
  SetPlayable({}, false);
  StartRoutine(ReArrengeCard(0.6, 0.4, 0, true));
}

void VN_CardDeckManager::PlayToSlot(Ref<CardScript> played, Ref<GameObject> slot) {
  // `played` is a copy of the Ref, so it stays valid when the list drops its entry.
  std::erase(listCards, played);
  card = played->Card;
  played->gameObject()->name = kPlayedCardName;
  played->SetCard();
  PlaySound(&GameManager::CardsDealSound);
  FlyTo(played, slot, kPlayFlight);
}

Routine VN_CardDeckManager::DoAllActions() {
  const Seconds delay = isLiveMode ? 0 : kReportDelay;
  co_await Wait(delay);
  if (_CallBack) _CallBack(card);
}

void VN_CardDeckManager::startTimer() {
  if (varnockPlayer->isMe) CardTouch(true);
  if (isTutorialMode) return;
  turnRing->hidesWhenStopped = !isLiveMode;
  turnRing->onTimeOut = Bind(this, &VN_CardDeckManager::TimerOut);
  turnRing->startTimer(isLiveMode ? kLiveTurn : varnockPlayer->isMe ? kPlayerTurn : kComputerTurn);
}

void VN_CardDeckManager::stopTimer() {
  if (varnockPlayer->isMe) CardTouch(false);
  turnRing->stopTimer();
}

void VN_CardDeckManager::TimerOut() {
  // Online it is the server that plays for a silent player.
  if (!isLiveMode && varnockPlayer->isMe && !listCards.empty()) {
    // Has to come before stopTimer, since CardOntap refuses a card whose collider is off.
    CardOntap(rules::AnyOf(getHighlightCardListForPlayer(), Draw));
  }
  stopTimer();
}

}  // namespace varnock
