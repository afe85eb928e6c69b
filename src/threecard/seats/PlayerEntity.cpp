/*
 * Keeps the bottom seat's own state: its reset, the wallet, the hand and the win banner. It
 * extends the shared seat's methods, and the betting buttons it prepares in Awake and binds in
 * Start are driven by the handlers of the same class. Seeing and packing can come in either order,
 * so pack() and seeCards() both end in StartSeeing, which picks the animation by `packed`. The
 * discard and the raising of packed cards run as separate routines that meet at bCardPackAnimDone.
 */
#include "threecard/seats/PlayerEntity.h"

#include "core/profile/PlayerProfile.h"
#include "core/profile/Settings.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "threecard/hud/BonusScript.h"
#include "threecard/model/ChipMath.h"
#include "threecard/model/Slots.h"

namespace varnock {
namespace {

constexpr int kFirstChipDepth = 50;

constexpr Seconds kWinnerRingTime = 3;
constexpr Vec2 kBannerLowered{0, -100};
constexpr Seconds kBannerRiseTime = 0.5, kBannerFadeInTime = 0.4, kBannerLeaveTime = 0.3;

constexpr Seconds kPauseAfterDiscard = 0.2;
constexpr Vec2 kBelowScreen{0, -300};
constexpr float kDiscardScale = 1.2;

}  // namespace

void PlayerEntity::Awake() {
  const auto sliding = [](Ref<GameObject> button) {
    // The position read here becomes the button's home, so it must be taken before a slide moves
    // the button.
    return SlidingButton{button, button->position, {}};
  };
  pack_ = sliding(m_PackButton);
  show_ = sliding(m_ShowButton);
  sideShow_ = sliding(m_SideShowButton);
  bet_ = sliding(m_BetButton);
}

void PlayerEntity::Start() {
  const auto bind = [this](Ref<GameObject> button, void (PlayerEntity::*handler)()) {
    // A control that is not set is left unbound.
    if (button) OnClick(button, Bind(this, handler));
  };
  bind(m_TabaleInfoButton, &PlayerEntity::TabaleInfoButtonOnTap);
  bind(LowChiupsCancelButton, &PlayerEntity::LowChiupsCancelButtonOnTap);
  bind(m_PackButton, &PlayerEntity::PackButtonOnTap);
  bind(m_SideShowButton, &PlayerEntity::SideShowButtonOnTap);
  bind(m_ShowButton, &PlayerEntity::ShowButtonOnTap);
  bind(m_BetButton, &PlayerEntity::BetButtonOnTap);
  bind(m_LessButton, &PlayerEntity::ChaalDecreaseButtonOnTap);
  bind(m_MoreButton, &PlayerEntity::ChaalIncreaseButtonOnTap);
  OnClick(CardDeck, [](Ref<GameObject>) { CardSeeOnTap(); });
  if (bonusScript) bonusScript->_CallBAck = Bind(this, &PlayerEntity::UpdateChipsAndGolds);
}

void PlayerEntity::reset(bool isInit) {
  bCardPackAnimDone = false;
  Settings::ChipBaseDeapth = kFirstChipDepth;
  // The word must be stored before SeatView::reset, which redraws the status plate from it.
  strCardStatus = lbl_ChaalButtonStatus->text = "BLIND";
  lbl_ChaalValue->text = "0";
  for (const Ref<GameObject>& part :
       {seeActionBg, m_WinnerParticalEffect, giftIcon, m_LowChipsButton}) {
    part->SetActive(false);
  }
  hideControlsMessage();
  SeatView::reset(isInit);
}

void PlayerEntity::InitPlayerEntity() {
  playerCards.clear();
  reset(false);
}

void PlayerEntity::showInvite() {
  SeatView::showInvite();
  CardDeck->SetActive(false);
}

void PlayerEntity::sitDown(int value) {
  ShowAsTaken();
  m_PlayerStatusBg->SetActive(false);
  enableGifts(false);
  setPlayerWalletPot(value);
}

void PlayerEntity::setPlayerWalletPot(int value) {
  SeatView::setPlayerWalletPot(value);
  // A spectator has no seat, so the amount shown here is another player's and must not overwrite
  // his own wallet.
  if (Constant::myPos >= 0) PlayerProfile::CurrentChips(value);
}

void PlayerEntity::UpdateChipsAndGolds() {
  // Calls the base method, as the override would store the value just read.
  SeatView::setPlayerWalletPot(PlayerProfile::CurrentChips());
}

void PlayerEntity::ShowPlayer() {
  ChipBg->SetActive(true);
  SeatView::ShowPlayer();
}

void PlayerEntity::DisableObjects() {
  SeatView::DisableObjects();
  if (!packed) {
    CardDeck->SetActive(false);
  } else if (!seen) {
    // Packing blind asks for the cards by itself. When they reach seeCards, StartSeeing raises
    // them as packed cards.
    CardSeeOnTap();
  }
}

void PlayerEntity::showControlsMessage(const std::string& message) {
  controllsMessage->text = message;
  controllsMessage->SetActive(true);
}

void PlayerEntity::CardVisiable(int index) {
  CardDeck->SetActive(true);
  SeatView::CardVisiable(index);
  ShowObject(CardsArray.at(index), kWhite);
}

void PlayerEntity::seeCards(std::vector<Card> cards, Core::Current* status) {
  // A hand that is not exactly three cards changes nothing, not even the see button.
  if (cards.size() != kHandSize) return;
  deactivateSeeButton();
  seen = true;
  CardDeck->SetActive(true);
  // The new bet comes from the stake and not from the present bet: a stake of 100 gives 200. While
  // the timer is stopped, the bet is left alone.
  if (status && timerActive() && status->blind > 0) status->bet = Doubled(status->stake);
  playerCards = std::move(cards);
  // Sorts playerCards in place, so it has to come before StartSeeing copies them for the
  // animation.
  SetHandRank(playerCards);
  StartSeeing();
}

void PlayerEntity::StartSeeing() {
  StartCardRoutine(packed ? RaisePackedCards(playerCards) : TurnCardsUp(CardsArray, playerCards));
}

void PlayerEntity::pack() {
  // Set first, because deactivateSeeButton, DisableObjects and StartSeeing all choose their path
  // by it.
  packed = true;
  deactivateSeeButton();
  hideControls();
  // The exchange clears the flag as it reads it, so it spares the label for one pack only.
  if (!std::exchange(isSkipTextupdate, false)) lbl_PlayerCardStatus->text = "PACK";
  GreyStatus();
  DisableObjects();
  // The discard is started before the cards are raised, since PackCards clears the flag that
  // RaisePackedCards waits for.
  StartCardRoutine(PackCards());
  if (seen) StartSeeing();
}

Routine PlayerEntity::PackCards() {
  bCardPackAnimDone = false;
  Routine discard = DiscardCards(kDiscardScale);
  co_await discard;
  bCardPackAnimDone = true;
}

// Waits for the discard to end, because DiscardCards empties and hides the same card views and
// would wipe out a face set too early. The hand is taken by value, so it outlives a change to
// playerCards during the wait.
Routine PlayerEntity::RaisePackedCards(std::vector<Card> cards) {
  while (!bCardPackAnimDone) co_await NextFrame();
  co_await Wait(kPauseAfterDiscard);
  for (int i = 0; i < kHandSize; ++i) {
    const Ref<CardScript> card = CardsArray[i];
    card->SetActive(true);
    card->SetCard(cards.at(i));
    Tween::Scale(card, 1, kFlipTime);
    // Each card jumps to 300 below its place in no time and then slides up to it.
    Tween::Position(card, card->v3Pos + kBelowScreen, 0);
    Tween::Position(card, card->v3Pos, kSlideTime, Ease::Linear);
  }
}

void PlayerEntity::hideCards() {
  SeatView::hideCards();
  CardDeck->SetActive(false);
}

void PlayerEntity::showWinner() {
  stopTimer();
  m_PlayerStatusBg->SetActive(false);
  // This seat celebrates with the banner and the ring, so the crown stays off.
  hideWinner();
  StopCircularAnimationAfter(kWinnerRingTime);
}

void PlayerEntity::PlayInYouWinParticaleAnim() {
  m_WinnerParticalEffect->SetActive(true);
  particaleSystem->Play();
  // Lowers and clears the banner first, so a second win starts from the same point as the first.
  Tween::Position(lbl_YouWin, kBannerLowered, 0);
  Tween::Alpha(lbl_YouWin, 0, 0);
  Tween::Position(lbl_YouWin, {}, kBannerRiseTime);
  Tween::Alpha(lbl_YouWin, 1, kBannerFadeInTime);
}

void PlayerEntity::PlayOutYouWinParticaleAnim() {
  // The effect object stays active here; reset() switches it off.
  particaleSystem->Stop();
  Tween::Position(lbl_YouWin, kBannerLowered, kBannerLeaveTime);
  Tween::Alpha(lbl_YouWin, 0, kBannerLeaveTime);
}

}  // namespace varnock
