/*
 * Writes one seat's avatar, pot, running score and prize to its widgets, and tells whether the
 * turn still leaves time to play a card.
 */
#include "tablegames/clash/ClashPlayerScript.h"

#include "core/profile/PlayerProfile.h"
#include "foundation/util/Chips.h"
#include "foundation/util/SpriteSize.h"

namespace varnock {
namespace {

constexpr float kLastMoment = 0.3;
constexpr float kPrizeRise = 80;
constexpr Seconds kPrizeInTime = 0.6, kPrizeOutTime = 0.5;

}  // namespace

void ShowClashAvatar(Ref<Sprite> icon, int avatarIndex, int size) {
  icon->spriteName = PlayerProfile::AvatarSprite(avatarIndex);
  // Sized after the sprite is chosen, so that the size is applied to the new picture.
  Util::SetObjectBySize(size, icon);
}

void ClashPlayerScript::SetAvatar(int avatarIndex) {
  ShowClashAvatar(PlayerIcon, avatarIndex, kAvatarSize);
}

void ClashPlayerScript::SetPot(int chips) { lbl_PlayerPot->text = Util::GetChipInString(chips); }

void ClashPlayerScript::SetScore(std::int64_t score) {
  iScore = score;
  lbl_Score->text = "Score : " + std::to_string(iScore);
}

void ClashPlayerScript::SetPrise(std::int64_t iPrize, bool isYou) {
  if (iPrize < 1) return;
  // Puts the label back to nothing at the seat's origin, from where it grows while moving 80 up
  // for you or 80 down for the opponent.
  Tween::Scale(lbl_Prize, 0, 0);
  Tween::Position(lbl_Prize, {}, 0);
  lbl_Prize->text = "+" + Util::GetChipInString(iPrize);
  Tween::Scale(lbl_Prize, 1, kPrizeInTime);
  Tween::Position(lbl_Prize, {0, isYou ? kPrizeRise : -kPrizeRise}, kPrizeInTime, Ease::InOut);
}

void ClashPlayerScript::HidePrise() { Tween::Scale(lbl_Prize, 0, kPrizeOutTime); }

bool ClashPlayerScript::HasTimeToPlay() const {
  // In a turn of 20 s this holds until 19.7 s have passed.
  return timer->fTimer < timer->fMaxTimerToChaal - kLastMoment;
}

}  // namespace varnock
