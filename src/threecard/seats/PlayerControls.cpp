/*
 * Runs the betting controls of the bottom seat, from laying out a turn's buttons to sending the
 * bet. showControls reads the table's shared turn record and offers the moves it allows; the Bet
 * and Show handlers publish a topic, hide the buttons and hand the stake to placeBet. The chosen
 * bet lives in that shared record and not in the seat, so a change made with the less and more
 * buttons is what a later tap on Bet, Show or Side Show picks up. A tap on Pack is only announced
 * here; the seat takes on its packed look in pack().
 */
#include "core/connection/Codes.h"
#include "core/connection/Connector.h"
#include "core/profile/PlayerProfile.h"
#include "engine/Tween.h"
#include "foundation/broker/Messages.h"
#include "foundation/util/Chips.h"
#include "threecard/dealer/DealerEntity.h"
#include "threecard/model/ChipMath.h"
#include "threecard/seats/PlayerEntity.h"
#include "threecard/shared/TableTopic.h"
#include "threecard/table/NetworkHandling.h"

namespace varnock {
namespace {

constexpr Seconds kButtonSlideTime = 0.3;
constexpr Color kGreyedOut{0.8, 0.8, 0.8, 0.6};
constexpr int kPlayersInAShow = 2;

Core::Current& Turn() { return NetworkHandling::Instance->core.current; }

void PublishTap(std::string_view topic) { PublishTableTopic(topic, Constant::HOME_BLN); }

void ButtonEnable(Ref<GameObject> button, bool enabled) {
  button->Get<Sprite>()->color = enabled ? kWhite : kGreyedOut;
  button->Get<BoxCollider>()->Enabled(enabled);
}

}  // namespace

void PlayerEntity::showControls() {
  const Core::Current& turn = Turn();
  const int wallet = PlayerProfile::CurrentChips();
  UpdateChipsAndGolds();
  UpdateLableValue();

  m_BottmHUD->SetActive(true);
  m_ShowButton->SetActive(false);
  m_SideShowButton->SetActive(false);
  ActionButtonShow(pack_);
  ActionButtonShow(bet_);
  // Two players left means a show. With any other count, a side show needs both this player and
  // the last one to have seen their cards. Both buttons were switched off above, so at most one of
  // them comes back.
  if (turn.activePlayers == kPlayersInAShow) {
    ActionButtonShow(show_);
  } else if (seen && turn.lastPlayerSeen) {
    ActionButtonShow(sideShow_);
  }
  // The comparison is strict: a wallet that equals the bet can still play it.
  if (turn.bet > wallet) PackButtonOnTap();

  m_LessButton->SetActive(true);
  m_MoreButton->SetActive(true);
  ButtonEnable(m_LessButton, false);
  // A doubled bet must fit both the wallet and the limit. With a bet of 200, a wallet of 1000 and
  // a limit of 300, `most` is 300 and 400 exceeds it, so the more button starts grey.
  const int most = std::min(wallet, NetworkHandling::Instance->core.chaalLimit);
  ButtonEnable(m_MoreButton, Doubled(turn.bet) <= most);

  if (seen) {
    deactivateSeeButton();
  } else {
    activateSeeButton();
  }
}

void PlayerEntity::hideControls() {
  for (SlidingButton* button : {&pack_, &sideShow_, &show_, &bet_}) ActionButtonHide(*button);
  m_LessButton->SetActive(false);
  m_MoreButton->SetActive(false);
  stopTimer();
}

void PlayerEntity::ActionButtonShow(SlidingButton& button) {
  // A turn that comes straight back must not lose its buttons to the last one's slide.
  button.hiding.Stop();
  button.object->Get<BoxCollider>()->Enabled(true);
  button.object->SetActive(true);
  // The zero-length tweens put the button, transparent, at its starting point; the two after them
  // fade it in and carry it home.
  Tween::Alpha(button.object, 0, 0);
  Tween::Position(button.object, {}, 0);
  Tween::Alpha(button.object, 1, kButtonSlideTime);
  Tween::Position(button.object, button.home, kButtonSlideTime, Ease::Out);
}

void PlayerEntity::ActionButtonHide(SlidingButton& button) {
  // One slide per button at a time. `hiding` holds a single handle, so a second routine would
  // leave the first beyond the reach of ActionButtonShow's Stop.
  if (!button.hiding.Running()) button.hiding = StartRoutine(SlideIn(button.object));
}

Routine PlayerEntity::SlideIn(Ref<GameObject> button) {
  // Taps end at once, though the button stays in view for the wait and the slide, 0.6 seconds
  // together.
  button->Get<BoxCollider>()->Enabled(false);
  co_await Wait(kButtonSlideTime);
  Tween::Alpha(button, 0, kButtonSlideTime);
  Tween::Position(button, {}, kButtonSlideTime, Ease::Linear);
  co_await Wait(kButtonSlideTime);
  button->SetActive(false);
}

void PlayerEntity::UpdateLableValue() {
  lbl_ChaalValue->text = lbl_ShowValue->text = lbl_SideShowValue->text =
      Util::GetChipInString(Turn().bet);
}

void PlayerEntity::deactivateSeeButton() {
  seeActionBg->SetActive(false);
  // pack() sets `packed` before it calls this, so the word for a packed hand is not replaced by
  // "CHAAL".
  if (packed) return;
  strCardStatus = lbl_ChaalButtonStatus->text = "CHAAL";
  UpdatePlayerStatus();
}

void PlayerEntity::ShowStake(int value) {
  strChipValues = Util::GetChipInString(value);
  UpdatePlayerStatus();
}

void PlayerEntity::placeBet(int value, const BetCallback& callback) {
  // The wallet is compared only when the local player holds a seat.
  const bool isCovered = Constant::myPos < 0 || value <= PlayerProfile::CurrentChips();
  if (isCovered) {
    EnableObjects();
    m_PlayerStatusBg->SetActive(true);
    ShowStake(value);
    lbl_ChaalValue->text = strChipValues;
    ChaalChipAnimation(value);
  } else {
    PackButtonOnTap();
  }
  if (callback) callback(isCovered);
}

void PlayerEntity::BetButtonOnTap() {
  PublishTap(Orlo::Messages::TP_04_d_Bet);
  hideControls();
  const int amount = Turn().bet;
  // placeBet calls back before it returns. A pot of 500 and a bet of 100 give the dealer 600, and
  // the command carries the 100; a refused bet does neither.
  placeBet(amount, [amount](bool placed) {
    if (!placed) return;
    NetworkHandling::Instance->dealer->updateTablePot(AddChips(Turn().pot, amount));
    Connector::Instance->SendCommand(NetworkHandling::TP_BET, {{"bet", amount}});
  });
}

void PlayerEntity::ChaalIncreaseButtonOnTap() {
  PublishTap(Orlo::Messages::TP_04_f_Inc_Bet);
  ChangeBet(Doubled(Turn().bet), true);
}

void PlayerEntity::ChaalDecreaseButtonOnTap() { ChangeBet(Turn().bet / 2, false); }

// The bet moves one step either way: after doubling 100 to 200 only the less button works, and
// after halving back to 100 only the more button does.
void PlayerEntity::ChangeBet(int bet, bool isDoubled) {
  Turn().bet = bet;
  ButtonEnable(m_LessButton, isDoubled);
  ButtonEnable(m_MoreButton, !isDoubled);
  lbl_ChaalValue->text = Util::GetChipInString(bet);
}

void PlayerEntity::PackButtonOnTap() {
  PublishTap(Orlo::Messages::TP_04_c_Pack);
  stopTimer();
}

void PlayerEntity::ShowButtonOnTap() {
  PublishTap(Orlo::Messages::TP_04_a_Show);
  hideControls();
  // Without a callback, this shows the stake but neither updates the pot nor sends TP_BET.
  placeBet(Turn().bet);
}

void PlayerEntity::SideShowButtonOnTap() {
  PublishTap(Orlo::Messages::TP_04_b_Side_Show);
  requestSideShow();
  ShowStake(Turn().bet);
}

void PlayerEntity::requestSideShow() {
  hideControls();
  showControlsMessage("Waiting...");
}

void PlayerEntity::CardSeeOnTap() { PublishTap(Orlo::Messages::TP_04_e_See_Card); }

}  // namespace varnock
