#pragma once

#include "engine/widgets/ParticleEmitter.h"
#include "threecard/model/Core.h"
#include "threecard/seats/SeatView.h"

namespace varnock {

class BonusScript;

// The seat at the bottom of the screen, with the betting controls. It shows the local player, or
// the server's first seat to a spectator.
class PlayerEntity : public SeatView {
 public:
  Ref<GameObject> ChipBg, seeActionBg;
  Ref<Label> controllsMessage;

  Ref<GameObject> m_BottmHUD;
  Ref<GameObject> m_PackButton, m_ShowButton, m_SideShowButton;
  Ref<GameObject> m_BetButton, m_LessButton, m_MoreButton;
  Ref<Label> lbl_ChaalButtonStatus, lbl_ChaalValue, lbl_ShowValue, lbl_SideShowValue;

  Ref<GameObject> m_WinnerParticalEffect, lbl_YouWin;
  Ref<ParticleEmitter> particaleSystem;

  Ref<BonusScript> bonusScript;
  Ref<GameObject> m_TabaleInfoButton, m_TabaleInfoShowPopup;
  Ref<GameObject> m_LowChipsButton, m_LowChipsPopup, LowChiupsCancelButton, LowChiupsBuyButton;
  Ref<Label> lbl_LowChipsMsg;

  std::vector<Card> playerCards;

  void reset(bool isInit) override;
  void InitPlayerEntity();
  void showInvite() override;
  // These two also store the amount as the player's own, unless he only watches.
  void sitDown(int value);
  void setPlayerWalletPot(int value) override;
  // Shows the stored wallet.
  void UpdateChipsAndGolds();
  void ShowPlayer() override;
  void DisableObjects() override;
  void showControlsMessage(const std::string& message);
  void hideControlsMessage() { controllsMessage->SetActive(false); }

  // The controls.

  void showControls();
  void hideControls();
  void UpdateLableValue();
  void activateSeeButton() { seeActionBg->SetActive(true); }
  void deactivateSeeButton();
  // A bet above the wallet is not placed, and counts as a tap on Pack. A spectator's own wallet
  // has no say in what the player on this seat bets.
  void placeBet(int value, const BetCallback& callback = {}) override;
  void requestSideShow();
  void disable() { stopTimer(); }

  // The hand.

  void CardVisiable(int index) override;
  void setPlayerCards(std::vector<Card> cards) { playerCards = std::move(cards); }
  // Seeing on one's own turn, after a blind bet, doubles the bet of `status`.
  void seeCards(std::vector<Card> cards, Core::Current* status = nullptr);
  void pack() override;
  void hideCards() override;

  // The win.

  void showWinner() override;
  void PlayInYouWinParticaleAnim();
  void PlayOutYouWinParticaleAnim();

 private:
  // A button that slides out from the middle of the controls.
  struct SlidingButton {
    Ref<GameObject> object;
    Vec2 home;
    RoutineHandle hiding;
  };

  void Awake() override;
  void Start() override;
  void TabaleInfoButtonOnTap() { m_TabaleInfoShowPopup->SetActive(true); }
  void LowChiupsCancelButtonOnTap() { m_LowChipsPopup->SetActive(false); }

  void PackButtonOnTap();
  void ShowButtonOnTap();
  void SideShowButtonOnTap();
  void BetButtonOnTap();
  void ChaalIncreaseButtonOnTap();
  void ChaalDecreaseButtonOnTap();
  static void CardSeeOnTap();
  void ChangeBet(int bet, bool isDoubled);
  void ShowStake(int value);

  static void ActionButtonShow(SlidingButton& button);
  void ActionButtonHide(SlidingButton& button);
  static Routine SlideIn(Ref<GameObject> button);

  void StartSeeing();
  Routine PackCards();
  Routine RaisePackedCards(std::vector<Card> cards);

  SlidingButton pack_, show_, sideShow_, bet_;
  bool bCardPackAnimDone = false;
};

}  // namespace varnock
