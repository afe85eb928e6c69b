/*
 * Keeps the chip and diamond pages in step with their tabs and copies the profile's balances into
 * two labels. A tab tap publishes a message and ends in `ShowPage`, the one place that records the
 * page and draws both tabs. `Awake`, `OnEnable` and `Start` reset the frame without choosing a
 * page, so a page has to be asked for after them.
 */
#include "home/store/StoreScript.h"

#include "core/profile/PlayerProfile.h"
#include "engine/Screen.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "foundation/broker/MessageBroker.h"
#include "foundation/broker/Messages.h"
#include "foundation/util/Chips.h"

namespace varnock {
namespace {

constexpr Color kSelectedTabText = Color::Hex(0x6e2e03);
constexpr float kNotchedBottom = 70, kNotchedTop = -340;

constexpr int kTokens = 10;
constexpr int kTokenDepth = 1000;
constexpr Seconds kFirstTokenDelay = 0.3, kTokenGap = 0.1, kTokenFlight = 0.3, kTokenLife = 0.35;

void DrawTab(Ref<GameObject> tab, bool isSelected) {
  tab->Get<Sprite>()->spriteName = isSelected ? "StorePanelSelected" : "StorePanelDeselected";
  tab->GetInChildren<Label>()->color = isSelected ? kSelectedTabText : kWhite;
}

}  // namespace

// Runs at each activation, so balances that changed while the popup was hidden are read anew.
void StoreScript::OnEnable() {
  ResetFrame();
  UpdateChipsAndGolds();
}

void StoreScript::Start() {
  ResetFrame();
  OnClick(m_CloseButton, Bind(this, &StoreScript::CloseButtonOnTap));
  OnClick(m_ChipButton, Bind(this, &StoreScript::ChipButtonOnTap));
  OnClick(m_GoldButton, Bind(this, &StoreScript::GoldButtonOnTap));
}

void StoreScript::UpdateChipsAndGolds() {
  lbl_GoldCount->text = Util::GetChipInString(PlayerProfile::CurrentGolds());
  lbl_ChipsCount->text = Util::GetChipInString(PlayerProfile::CurrentChips());
}

void StoreScript::GoldBuyCallback(bool bStatus) {
  if (bStatus) UpdateChipsAndGolds();
}

void StoreScript::ChipButtonOnTap() {
  // A tap on the page already recorded publishes nothing. `NONE` passes this check and the one for
  // gold, so the first tap draws a page either way.
  if (isStoreIndex == StoreIndex::CHIP) return;
  Orlo::MessageBroker::Publish(Orlo::Messages::StoreDiamond_01_a_ChipsStoreTap);
  ShowChipShope();
}

void StoreScript::GoldButtonOnTap() {
  if (isStoreIndex == StoreIndex::GOLD) return;
  Orlo::MessageBroker::Publish(Orlo::Messages::StoreChips_01_a_DStoreTap);
  ShowGoldShope();
}

void StoreScript::ShowPage(StoreIndex page) {
  isStoreIndex = page;
  const bool isChips = page == StoreIndex::CHIP;
  ShowLists(isChips, !isChips);
  m_ChipNotice->SetActive(isChips);
  m_GoldNotice->SetActive(!isChips);
  DrawTab(m_ChipButton, isChips);
  DrawTab(m_GoldButton, !isChips);
}

void StoreScript::ShowLists(bool chips, bool gold) {
  m_Chip_ScrollView_l3->SetActive(chips);
  m_ChipVerticaleBar_l4->SetActive(chips);
  m_Gold_ScrollView_l3->SetActive(gold);
  m_GoldVerticaleBar_l4->SetActive(gold);
}

// Turns both lists on and leaves `isStoreIndex` as it was; it takes a later `ShowPage` to narrow
// them to one.
void StoreScript::ResetFrame() {
  ResizeTopBottomElement();
  ShowLists(true, true);
}

void StoreScript::ResizeTopBottomElement() {
  if (!Screen::IsNotched()) return;
  // Assigned rather than added, so that repeated resets give the same frame.
  _Bg_2->bottom = {0, kNotchedBottom};
  _Bg_2->top = {1, kNotchedTop};
}

// The first token starts at 0.3 s and the tenth at 0.3 + 9 * 0.1 = 1.2 s. Each lives 0.05 s longer
// than its flight, so it arrives before it is destroyed.
Routine StoreScript::FlyTokens(Template token, Ref<GameObject> icon, float fromScale,
                               float toScale) {
  co_await Wait(kFirstTokenDelay);
  // `goFrom` is tested again after each wait, since it may be gone by then; that ends the flight
  // early.
  for (int i = 0; i < kTokens && goFrom; ++i) {
    const Ref<GameObject> flying = Instantiate(token, icon);
    flying->Get<Sprite>()->depth = kTokenDepth;
    flying->scale = {fromScale, fromScale};
    flying->WorldPosition(goFrom->WorldPosition());
    Tween::Scale(flying, toScale, kTokenFlight);
    Tween::Position(flying, {1, 1}, kTokenFlight);
    Destroy(flying, kTokenLife);
    co_await Wait(kTokenGap);
  }
}

}  // namespace varnock
