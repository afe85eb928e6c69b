/*
 * Handles the dealer's part in a round that moves things on the table: cards flying to the seats,
 * the limits and pot on display, and the chips flying to the winner. Dealing starts one routine
 * per card, each with its own delay, and a counter lets StopDealing call off those still under
 * way. The last pot value set is kept in pot_, which CollectPot reads to show the winner's amount
 * after the chips have landed.
 */
#include <algorithm>

#include "engine/Tween.h"
#include "foundation/util/Chips.h"
#include "threecard/dealer/DealerEntity.h"
#include "threecard/model/Slots.h"
#include "threecard/seats/PlayerEntity.h"

namespace varnock {
namespace {

// Where a card or a chip ends its flight, in the space of what it flies to.
constexpr Vec2 kLanding{1, 1};

constexpr Seconds kFirstPass = 0.1, kCardLifted = 0.05;
constexpr int kFlyingCardDepth = 990;
constexpr float kHalfTurn = 180;

constexpr Seconds kBeforeChipsMove = 1.2;
constexpr Seconds kSlowestChip = 0.2, kAllChipFlights = 3, kChipLingers = 0.1;
// Of a chip's flight, before the next one sets off.
constexpr double kChipLead = 0.3;
constexpr Seconds kBannerLeaves = 0.4;

}  // namespace

void DealerEntity::dealCards(const std::vector<int>& positions, const Callback& cb) {
  if (cb) cb(true);
  m_DealerCards->SetActive(true);
  for (int pass = 0; pass < SeatView::kHandSize; ++pass) {
    for (const int position : positions) {
      const auto seat = arrayPlayer.find(SeatName(position));
      if (seat == arrayPlayer.end()) continue;
      StartRoutine(
          FlyCard(seat->second->Get<SeatView>(), pass, kFirstPass + pass * fNextTurnCardDelay));
    }
  }
}

void DealerEntity::StopDealing() {
  // Each FlyCard compares this with the count it noted at its start, so a change ends the old deal
  // without touching cards of a new one.
  ++dealsStopped_;
  m_DealerCards->SetActive(false);
}

Routine DealerEntity::FlyCard(Ref<SeatView> seat, int index, Seconds delay) {
  const unsigned deal = dealsStopped_;
  co_await Wait(delay);
  if (deal != dealsStopped_) co_return;
  seat->ShowPlayer();
  const Ref<GameObject> card = Instantiate(prf_Card, seat->CardDeck);
  // The card is a child of the seat's deck but starts at the dealer's, so the flight below can be
  // given in the seat's space.
  card->WorldPosition(m_CardDeck->WorldPosition());
  card->Get<CardScript>()->UpdateDepth(kFlyingCardDepth);
  co_await Wait(kCardLifted);

  Tween::Position(card, kLanding, fNextTurnCardDelay);
  Tween::Rotation(card, kHalfTurn, fNextTurnCardDelay);
  co_await Wait(fNextTurnCardDelay);

  Destroy(card);
  // Checked only after the card is destroyed, so that a deal stopped in mid-flight leaves no card
  // behind and reveals none in the hand.
  if (deal != dealsStopped_) co_return;
  seat->CardVisiable(index);
  // Cards of the last pass land together, so the first of them can hide the dealer's.
  if (index == SeatView::kHandSize - 1) m_DealerCards->SetActive(false);
}

void DealerEntity::SetTableInfo(int boot, int BlindLimit, int ChaalLimit, int PotLimit) {
  m_TableInfo->SetActive(true);
  lbl_TableBoot->text = "Boot : " + Util::GetChipInString(boot);
  lbl_TableBlindLimit->text = "Blind Limit : " + Util::GetChipInString(BlindLimit);
  lbl_TableChallLimit->text = "Chaal Limit : " + Util::GetChipInString(ChaalLimit);
  lbl_TablePotLimit->text = "Pot Limit : " + Util::GetChipInString(PotLimit);
  lbl_Round->text = "Round : 0";
}

void DealerEntity::updateTablePot(int iValue, const Callback& cb) {
  tablePotShow();
  updateTablePotValue(iValue);
  if (cb) cb(true);
}

void DealerEntity::updateTablePotValue(int iValue) {
  pot_ = iValue;
  tablePotValue->text = Util::GetChipInString(iValue);
}

void DealerEntity::tablePotShow() {
  tablePot->SetActive(true);
  m_TableInfo->SetActive(true);
}

void DealerEntity::tablePotHide() {
  tablePot->SetActive(false);
  m_TableInfo->SetActive(false);
}

void DealerEntity::reset() {
  winnerPotHide();
  tablePotHide();
}

void DealerEntity::winnerPotAnimation(Ref<GameObject> winner) {
  tablePotHide();
  StartRoutine(CollectPot(winner));
}

Routine DealerEntity::CollectPot(Ref<GameObject> winner) {
  // Amount and chips are noted now, since both may change during the waits below.
  const int amount = pot_;
  const std::vector<Ref<GameObject>> chips = m_OnTableChipPoint->Children();
  const auto count = static_cast<double>(std::max<size_t>(chips.size(), 1));
  // Up to 15 chips take 0.2 seconds each. With more the flights shorten, so 30 chips take 0.1
  // each. Counting at least one chip avoids a division by zero.
  const Seconds flight = std::min(kSlowestChip, kAllChipFlights / count);

  // Null for a winner without a PlayerEntity, who gets no banner.
  const Ref<PlayerEntity> local = winner->Get<PlayerEntity>();
  if (local) local->PlayInYouWinParticaleAnim();
  co_await Wait(kBeforeChipsMove);

  for (const Ref<GameObject>& chip : chips) {
    // A chip may have been destroyed since the list was made.
    if (!chip) continue;
    chip->SetParentInPlace(winner);
    chip->scale = {1, 1};
    PlaySound(BetOnDeskSound);
    Tween::Position(chip, kLanding, flight, Ease::Linear);
    Destroy(chip, flight + kChipLingers);
    // The next chip leaves before this one lands: after 0.06 seconds for a flight of 0.2.
    co_await Wait(kChipLead * flight);
  }

  if (local) {
    local->PlayOutYouWinParticaleAnim();
    co_await Wait(kBannerLeaves);
  }
  co_await NextFrame();
  // The chips that flew now belong to the winner, so this clears only what is still on the table,
  // such as chips added after the list was made.
  RemoveChips();
  winner->Get<SeatView>()->PlayWinnerAmountAnim(amount);
}

void DealerEntity::RemoveChips() {
  for (const Ref<GameObject>& chip : m_OnTableChipPoint->Children()) Destroy(chip);
}

}  // namespace varnock
