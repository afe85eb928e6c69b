/*
 * Fills, hides and animates one seat. Awake records the seat's parent and position before hiding
 * it, and Reset uses that record to bring the seat back after it has been moved. In between, the
 * setters change one widget each, and prize runs as a routine of its own on the prize label.
 */
#include "tablegames/war/board/SlotScript.h"

#include "core/profile/PlayerProfile.h"
#include "engine/Tween.h"
#include "foundation/util/Chips.h"
#include "foundation/util/SpriteSize.h"

namespace varnock {
namespace {

constexpr int kOwnAvatarSize = 100, kAvatarSize = 90;
constexpr Seconds kPrizeRiseTime = 0.8, kPrizeStayTime = 2, kPrizeShrinkTime = 0.5;

}  // namespace

void SlotScript::Awake() {
  trPparent = gameObject()->Parent();
  home_ = gameObject()->position;
  hide();
}

void SlotScript::ShowPlayer(bool visible) {
  m_avata->SetActive(visible);
  potValue->SetActive(visible);
  PlayerBg->SetActive(visible);
  if (lbl_PlayerName) lbl_PlayerName->SetActive(visible);
}

void SlotScript::hide() {
  ShowPlayer(false);
  lbl_Prize->SetActive(false);
}

// The size depends on isYou, so that must be set before this call.
void SlotScript::avatar(int avatarIndex) {
  m_avata->spriteName = PlayerProfile::AvatarSprite(avatarIndex);
  Util::SetObjectBySize(isYou ? kOwnAvatarSize : kAvatarSize, m_avata);
}

void SlotScript::pot(bool visible, int iValues) {
  potValue->SetActive(visible);
  potValue->text = Util::GetChipInString(iValues);
}

void SlotScript::SetName(bool visible, const std::string& name) {
  if (!lbl_PlayerName) return;
  lbl_PlayerName->SetActive(visible);
  lbl_PlayerName->text = name;
}

// For example, "red" selects the sprite "playerProfileBg_red".
void SlotScript::SetBg(const std::string& betProp) {
  PlayerBg->SetActive(true);
  if (!betProp.empty()) PlayerBg->spriteName = "playerProfileBg_" + betProp;
}

Routine SlotScript::prize(int prize) {
  co_await NextFrame();
  lbl_Prize->SetActive(true);
  lbl_Prize->text = "+" + std::to_string(prize);
  // The zero-length tweens put the label back to nothing at the centre, so a repeated prize starts
  // its rise from there.
  Tween::Scale(lbl_Prize, 0, 0);
  Tween::Position(lbl_Prize, {}, 0);
  Tween::Scale(lbl_Prize, 1.2, kPrizeRiseTime);
  Tween::Position(lbl_Prize, {0, 72}, kPrizeRiseTime);
  // This wait starts together with the rise, so of its 2 seconds the label moves for 0.8 and
  // stands for 1.2.
  co_await Wait(kPrizeStayTime);
  Tween::Scale(lbl_Prize, 0, kPrizeShrinkTime);
  co_await Wait(kPrizeShrinkTime);
  lbl_Prize->SetActive(false);
}

void SlotScript::Reset() {
  // home_ was read under this parent, so the parent is restored before the position.
  gameObject()->SetParent(trPparent);
  gameObject()->position = home_;
  isPlace = false;
  hide();
}

}  // namespace varnock
