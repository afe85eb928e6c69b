#pragma once

#include "threecard/seats/GiftScreenScript.h"
#include "threecard/seats/SeatView.h"

namespace varnock {

// One of the four seats around the local player's.
class PlayerOpponentEntity : public SeatView {
 public:
  Ref<GameObject> CardStatusBg, m_SeenBg;
  Ref<Label> playerActionLabel;
  // The panel of the revealed hand.
  Ref<GameObject> CardSeeBG;
  Hand SeeCardsArray;
  Ref<Label> lbl_SeePlayerChips;
  Ref<GiftScreenScript> giftScreenScript;

  void reset(bool isInit) override;
  void sitDown() { ShowAsTaken(); }
  void DisableObjects() override;

  // "blind", "seen" or "packed", or their numbers "0", "1" and "2".
  void setState(const std::string& state);
  // Draws a player who is already in the running game, and throws his boot.
  void ShowAllReadyPlayPlayer(const std::string& state, const std::vector<Card>& pCards, int value);
  void ShowPlayer() override;
  void placeBet(int value, const BetCallback& callback = {}) override;
  void pack() override;
  // Anything but a whole hand stays face down.
  void showCards(std::vector<Card> pCards);
  void hideCards() override;
  void hideActionLabel() { playerActionLabel->SetActive(false); }
  void showWinner() override;

  void GiftIconOnTap();
  // The table has no command for a gift, so the choice goes no further.
  void GiftCallBack(int /*animationIndex*/) {}

 private:
  void Start() override;
  const char* PlayMode() const { return seen ? "chaal" : "blind"; }
  Routine SeeCardAnim(std::vector<Card> cards);
};

}  // namespace varnock
