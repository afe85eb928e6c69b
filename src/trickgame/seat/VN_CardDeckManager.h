#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/widgets/CardScript.h"
#include "core/widgets/TurnRing.h"

namespace varnock {

class VN_Player;

// A seat's hand. The local player's is a fan; any other waits unseen on its avatar.
class VN_CardDeckManager : public Component {
 public:
  using Cards = std::vector<Ref<CardScript>>;

  // Set by the scene. Only the local player has a camera and a fan.
  Ref<VN_Player> varnockPlayer;
  Ref<Camera> _Camera;
  Ref<GameObject> m_CardDeck;
  Ref<TurnRing> turnRing;

  Cards listCards;
  // The card played last.
  Card card;

  // Hears of a played card once it has reached the table.
  void SetCardDeckCallBack(std::function<void(const Card&)> callBack) {
    _CallBack = std::move(callBack);
  }

  // HandFan.cpp
  // For the card that was added to the hand last.
  void ArrengeCardForMe(Ref<CardScript> _card);
  // Leaves every card untouchable.
  Routine ReArrengeCard(Seconds delay, Seconds iPosTimer, Seconds iRotTimer, bool isSetCardWithPos);
  Routine FlipTheCrads();

  // VN_CardDeckManager.cpp
  // The turn of the local player, offline and online, and of a computer player.
  void HighlightCards(std::vector<Card> playerChaalInRound, int playerIndex);
  void PlayPlayerChaalHighlightForLive(std::vector<Card> playerChaalInRound);
  void OpponentPlayCrad(std::vector<Card> playerChaalInRound, int playerIndex);
  // Show a card that the server reports.
  void PlayPlayerChaalForLive(const Card& played);
  void PlayOpponentChaalForLive(int iPos, const Card& played);

  void startTimer();
  void stopTimer();
  void hideStopTimerBg() { turnRing->SetActive(false); }

  // The tricks that the hand is expected to take.
  int GetHands() const;
  std::vector<Card> Records() const;

 private:
  void CardTouch(bool isEnabled);
  void SetPlayable(const Cards& playable, bool dimsOthers);

  // In the tutorial, moves on to the next card of this seat's script.
  Ref<CardScript> TakeScriptedCard();
  Ref<CardScript> Find(const Card& wanted) const;
  Cards getHighlightCardListForPlayer();
  Ref<CardScript> GetCardBaseOnCurrentChaals();
  Routine OpponentPlayCrad(Seconds delay);
  void CardOntap(Ref<GameObject> _card);
  void PlayFromFan(Ref<CardScript> played);
  void PlayToSlot(Ref<CardScript> played, Ref<GameObject> slot);
  Routine DoAllActions();
  void TimerOut();

  std::function<void(const Card&)> _CallBack;
  // The trick as it stood when this seat's turn began.
  std::vector<Card> _playerChaalInRound;
  // Which tutorial script the seat follows, and how far it has come.
  int iPlayerIndex = -1;
  int iTutorialIndex = 0;
};

}  // namespace varnock
