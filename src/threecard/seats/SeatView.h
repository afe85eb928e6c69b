#pragma once

#include <array>

#include "core/widgets/CardScript.h"
#include "core/widgets/ChatBubble.h"
#include "core/widgets/TurnRing.h"
#include "threecard/shared/SoundingView.h"

namespace varnock {

// What the local player's seat and an opponent's have in common. A seat decides nothing: the
// controller and the dealer tell it what to show.
class SeatView : public SoundingView {
 public:
  static constexpr int kHandSize = 3;
  static constexpr float fMaxTimerToChaal = 10;
  using Hand = std::array<Ref<CardScript>, kHandSize>;
  using BetCallback = std::function<void(bool placed)>;

  // The group that is shown while the seat is taken.
  Ref<GameObject> player;
  Ref<GameObject> m_BG;
  Ref<Sprite> PlayerIcon;
  Ref<Label> playerNameLabel, lbl_PlayerChips;
  Ref<GameObject> invite, SitHereButton;
  Ref<Label> lbl_SitHere;
  Ref<GameObject> dealerIcon, giftIcon, crown, CircularAnimation;
  Ref<TurnRing> Timerbg;
  Ref<Sprite> m_PlayerStatusBg;
  Ref<Label> lbl_PlayerCardStatus, lbl_PlayWinnerAmountAnim;
  Ref<ChatBubble> m_ChatMsg;

  // Holds CardsArray, the cards as they are dealt.
  Ref<GameObject> CardDeck;
  Hand CardsArray;
  Ref<GameObject> m_HandRankBG;
  Ref<Label> lbl_HandRank;

  Template prf_Chip, prf_Card;
  Ref<GameObject> m_OnTableChipPoint, m_CardPackPoint;
  AudioClip BetOnDeskSound, CollectCoinsSound;

  int iPlayerID = 0;
  bool packed = false, seen = false;
  // The two lines of the status plate.
  std::string strCardStatus, strChipValues;
  // The next pack leaves the status word as it is.
  bool isSkipTextupdate = false;

  // Who sits here.

  // Empties the seat. With `isInit` it offers itself to a spectator.
  virtual void reset(bool isInit);
  virtual void showInvite();
  virtual void setPlayerWalletPot(int value);
  void setName(const std::string& name) { playerNameLabel->text = name; }
  void setPlayerId(int id) { iPlayerID = id; }
  void setAvatar(int index);
  void setDealer(bool isDealer) { dealerIcon->SetActive(isDealer); }
  void enableGifts(bool active) { giftIcon->SetActive(active); }

  // The lit and the dimmed look.
  void EnableObjects();
  virtual void DisableObjects();
  static void HideObject(Ref<GameObject> go);
  static void ShowObject(Ref<GameObject> go, Color clr);

  // The game.

  virtual void ShowPlayer();
  virtual void CardVisiable(int index);
  virtual void placeBet(int value, const BetCallback& callback = {}) = 0;
  virtual void pack() = 0;
  virtual void hideCards();
  virtual void showWinner() = 0;
  void hideWinner() { crown->SetActive(false); }
  // Also sorts the cards by value.
  void SetHandRank(std::vector<Card>& cards);
  void showActionLabel(const std::string& text1, const std::string& text2);
  void UpdatePlayerStatus();

  void startTimer() { Timerbg->startTimer(fMaxTimerToChaal); }
  void stopTimer() { Timerbg->stopTimer(); }
  void initTimer() { Timerbg->initTimer(); }
  void TimerOut() { stopTimer(); }
  bool timerActive() const { return Timerbg->timerActive; }

  // Effects. Each ends by itself, but for the side show's ring.

  void playCircularAnimation() { CircularAnimation->SetActive(true); }
  void stopCircularAnimation();
  void ChaalChipAnimation(int value);
  void PlayWinnerAmountAnim(int value);
  void TipChipAnimation(const std::string& tipMsg);
  void EmojiAnimation(int animationIndex);
  Routine ShowGiftAnimation(Ref<GameObject> playerTo, int animationIndex);
  void showChatMessage(const std::string& msg) { m_ChatMsg->showChatMessage(msg); }

 protected:
  void ShowAsTaken();
  void GreyStatus();
  void StopCircularAnimationAfter(Seconds delay);

  // Throws the dealt cards to the pack point, one after another.
  Routine DiscardCards(float flyingScale);
  // Gathers the cards, peeks, turns them up and fans them out to their places.
  static Routine TurnCardsUp(Hand views, std::vector<Card> cards);
  static constexpr Seconds kSlideTime = 0.3, kFlipTime = 0.15;

  // A reset ends these, or they would go on to move the cards of the next hand.
  void StartCardRoutine(Routine routine) {
    cardRoutines_.push_back(StartRoutine(std::move(routine)));
  }

 private:
  std::vector<RoutineHandle> cardRoutines_;
  std::optional<Vec2> prizeHome_;
};

}  // namespace varnock
