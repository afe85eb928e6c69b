/*
 * Moves cards, chips and screens on the Clash board, with the timed steps written as coroutines.
 * The card views are reused from match to match, so dealing a hand or the centre cards first
 * restores the scale that the last use may have left. BootChips and totalBet_ are shared state:
 * PlayPlayerChipsAnimation adds to both, ChipsMoveToWinner draws them down, and ReSetAllVariables
 * clears them for the next match.
 */
#include "tablegames/clash/ClashBaseScript.h"

#include <algorithm>

#include "core/connection/Codes.h"
#include "core/profile/Settings.h"
#include "foundation/broker/Messages.h"
#include "foundation/util/Chips.h"
#include "foundation/util/SpriteSize.h"
#include "tablegames/clash/screens/ClashVsSCreenScript.h"
#include "tablegames/clash/screens/ClashWinScreenScript.h"
#include "threecard/shared/Chips.h"
#include "threecard/shared/TableTopic.h"

namespace varnock {
namespace {

// An offset from a held card's resting place, which is the zero position in its parent.
constexpr Vec2 kDealtFrom{-600, 0};
constexpr float kDealtAngle = 15;
constexpr Seconds kHandShrinkTime = 0.2;
constexpr Seconds kHalfFlip = 0.2;
constexpr float kPulseScale = 1.3;
constexpr Seconds kHalfPulse = 0.25;

constexpr int kChipsPerStake = 5, kPaidPerChip = 100, kLowestChipDepth = 100;
constexpr float kChipScaleInPot = 0.7;
constexpr Seconds kChipGap = 0.1, kChipFlight = 0.4;

}  // namespace

void ClashBaseScript::Start() {
  m_CenterPlayableArea->SetActive(false);
  playerHide();
  oponentHide();
}

void ClashBaseScript::ShowVsScreen(const std::string& blueName, int bluePot, int blueAvatarIndex) {
  m_CenterPlayableArea->SetActive(false);
  HideWinScreen();
  // Afresh even when it is open, where it may be on its way out.
  clashVsSCreenScript->SetActive(false);
  clashVsSCreenScript->SetActive(true);
  clashVsSCreenScript->ShowScreenWithBluePlayer(blueName, bluePot, blueAvatarIndex);
}

// Does not switch an open screen off first, unlike ShowVsScreen, so the opponent is filled in
// without starting the screen afresh.
void ClashBaseScript::UpdateVsScreen(const std::string& redName, int redPot, int redAvatarIndex) {
  HideWinScreen();
  clashVsSCreenScript->SetActive(true);
  clashVsSCreenScript->UpdateSearchInfo(redName, redPot, redAvatarIndex);
}

void ClashBaseScript::HideVsScreen() {
  if (!clashVsSCreenScript->IsShown()) return;
  clashVsSCreenScript->CancelButtonOnTap({});
  m_CenterPlayableArea->SetActive(true);
}

void ClashBaseScript::HideWinScreen() { clashWinScreenScript->SetActive(false); }

void ClashBaseScript::ShowFace(Ref<CardScript> view, const Card& card) {
  view->SetActive(true);
  view->SetCard(card);
  Util::SetObjectBySize(CARD_HEIGHT, view);
}

// Cards beyond the four views are dropped, and views beyond the cards are hidden. The list is
// taken by value because the routine runs on after the call that started it.
Routine ClashBaseScript::getPlayerCards(std::vector<Card> cards) {
  co_await NextFrame();
  for (size_t k = 0; k < PlayerCards.size(); ++k) {
    const Ref<PlayerCardScript> held = PlayerCards[k];
    held->SetActive(k < cards.size());
    if (k >= cards.size()) continue;
    held->card = cards[k];
    ShowFace(held->Get<CardScript>(), cards[k]);
    Tween::Position(held, kDealtFrom, 0);
    // hidePlayerCards leaves the views at scale 0, so a new hand has to bring them back to 1.
    Tween::Scale(held, 1, 0);
    Tween::Rotation(held, kDealtAngle, 0);
  }
  co_await Wait(0.2);
  for (const auto& held : PlayerCards) Tween::Position(held, {}, 0.4, Ease::InOut);
  co_await Wait(0.3);
  // The slide runs from 0.2 s to 0.6 s. Straightening starts at 0.5 s and takes 0.1 s, so both end
  // together.
  for (const auto& held : PlayerCards) Tween::Rotation(held, 0, 0.1);
}

// A length above four makes at() throw, after the four cards have begun to shrink.
void ClashBaseScript::hidePlayerCards(int length) {
  for (int k = 0; k < length; ++k) {
    Tween::Scale(PlayerCards.at(k), 0, kHandShrinkTime);
    PlayerCards.at(k)->ReSetCard();
  }
}

Routine ClashBaseScript::cardsCenter(std::vector<Card> cards, Seconds delay) {
  co_await Wait(delay);
  for (const Ref<CardScript>& view : CenterCards) {
    view->SetActive(true);
    view->SetEmpty();
    // A flip cut short may have left the view with no width.
    Tween::Scale(view, 1, 0);
  }
  co_await Wait(1.1);
  for (size_t k = 0; k < std::min(cards.size(), CenterCards.size()); ++k) {
    // The card narrows to nothing, changes its face while it has no width, and widens as the next
    // one starts. Counted from the end of `delay`, three cards start at 1.1, 1.3 and 1.5 s, and
    // the last is fully open at 1.9 s.
    Tween::Scale(CenterCards[k], {0, 1}, kHalfFlip);
    co_await Wait(kHalfFlip);
    ShowFace(CenterCards[k], cards[k]);
    Tween::Scale(CenterCards[k], 1, kHalfFlip);
  }
}

void ClashBaseScript::cardsTopUpdate(int i, const Card& card) {
  ShowFace(TopCards.at(i), card);
  StartRoutine(PlaceCardAnim(TopCards.at(i)));
}

void ClashBaseScript::cardsBottomUpdate(int i, const Card& card) {
  const Ref<ClashSlot> slot = BottomCards.at(i);
  slot->Fill(card);
  Util::SetObjectBySize(CARD_HEIGHT, slot->card);
  PublishTableTopic(Orlo::Messages::Clash_04_b_Auto_Card_Place, Constant::HOME_CLASH);
  StartRoutine(PlaceCardAnim(slot->card));
}

// Swells the card and brings it back in 0.5 s, then settles the whole bottom row, whichever row
// the card lies in.
Routine ClashBaseScript::PlaceCardAnim(Ref<GameObject> go) {
  Tween::Scale(go, kPulseScale, kHalfPulse, Ease::InOut);
  co_await Wait(kHalfPulse);
  Tween::Scale(go, 1, kHalfPulse, Ease::InOut);
  co_await Wait(kHalfPulse);
  ResetPlaceCardAnim();
}

void ClashBaseScript::ResetPlaceCardAnim() {
  for (const Ref<ClashSlot>& slot : BottomCards) slot->Settle();
}

void ClashBaseScript::cardsCenterHide() {
  for (const Ref<CardScript>& view : CenterCards) view->SetActive(false);
}

void ClashBaseScript::cardsTopHide() {
  for (const Ref<CardScript>& view : TopCards) view->SetActive(false);
}

void ClashBaseScript::cardsBottomHide() {
  for (const Ref<ClashSlot>& slot : BottomCards) slot->Open();
}

// Keeps the total from going below zero: 50 less 100 becomes 0, and 0 shows as an empty label.
void ClashBaseScript::SetTotalBet(int chips) {
  totalBet_ = std::max(chips, 0);
  lbl_TotalBet->text = totalBet_ > 0 ? Util::GetChipInString(totalBet_) : "";
}

Routine ClashBaseScript::PlayPlayerChipsAnimation(Ref<GameObject> go_Player, int value,
                                                  Seconds delay) {
  Settings::ChipBaseDeapth = kLowestChipDepth;
  co_await Wait(delay);
  // A stake of 500 flies as five chips of 100.
  const int chipValue = value / kChipsPerStake;
  for (int i = 0; i < kChipsPerStake; ++i) {
    co_await Wait(kChipGap);
    const Ref<GameObject> chip = MakeChip(prf_Chip, m_OnBootChipPoint, go_Player, chipValue);
    BootChips.push_back(chip);
    Tween::Position(chip, Scatter({-25, -25}, {25, -12}), kChipFlight);
    Tween::Scale(chip, kChipScaleInPot, kChipFlight);
    // The total is read anew for each chip, so two stakes that fly at the same time add up.
    SetTotalBet(totalBet_ + chipValue);
  }
}

Routine ClashBaseScript::ChipsMoveToWinner(Ref<GameObject> go_To) {
  // Abandoned matches leave their stakes behind, and the reset may come before so many are paid.
  const std::vector<Ref<GameObject>> chips = BootChips;
  for (const Ref<GameObject>& chip : chips) {
    co_await Wait(kChipGap);
    if (!chip) continue;
    chip->SetParentInPlace(go_To);
    Tween::Scale(chip, 1, 0);
    Tween::Position(chip, {1, 1}, kChipFlight);
    SetTotalBet(totalBet_ - kPaidPerChip);
  }
  // Longer than the 0.4 s flight, so the last chip lands before it is destroyed.
  co_await Wait(0.5);
  for (const Ref<GameObject>& chip : chips) {
    Destroy(chip);
    // Chips are taken out one by one because clearing the list would lose track of any added
    // during the waits.
    std::erase(BootChips, chip);
  }
}

void ClashBaseScript::ReSetAllVariables() {
  m_PlayerCardsContainer->SetActive(true);
  cardsTopHide();
  cardsCenterHide();
  cardsBottomHide();
  SetTotalBet(0);
  for (const Ref<GameObject>& chip : std::exchange(BootChips, {})) Destroy(chip);
  // The dot circles without end, so it has to be stopped here.
  dotRoutine.Stop();
}

}  // namespace varnock
