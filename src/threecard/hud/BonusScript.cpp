/*
 * Counts down to a gift box and pays out chips when the open box is tapped. Enabling the component
 * refills the timer and starts a tick each second; at zero the clock gives way to the box. A tap
 * starts GiveBonus, which shows the reward, pays it, closes the box and sets the ticks going
 * again.
 */
#include "threecard/hud/BonusScript.h"

#include <fmt/core.h>

#include "core/profile/PlayerProfile.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"

namespace varnock {
namespace {

constexpr char kTick[] = "UpdateTimer";

constexpr Vec2 kBoxRaised{0, 10}, kRewardRisen{0, 100};
constexpr Seconds kBoxPause = 0.3, kBoxRise = 0.5;
constexpr Seconds kRewardRise = 0.7, kRewardStays = 1;

// 3725 seconds reads 01:02:05.
std::string ClockText(int seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

void BonusScript::Start() { OnClick(GiftButton, Bind(this, &BonusScript::GiftButtonOnTap)); }

void BonusScript::OnEnable() {
  timer = MAX_TIME;
  ScheduleTick(0);
}

void BonusScript::ScheduleTick(Seconds delay) {
  Invoke(kTick, delay, [this] { UpdateTimer(); });
}

void BonusScript::UpdateTimer() {
  CancelInvoke(kTick);
  // The count drops before it is shown, so a timer of 60 first reads 00:00:59, and the box opens
  // 59 seconds after that.
  lbl_RemainingTimer->text = ClockText(--timer);
  if (timer >= 1) {
    ScheduleTick(1);
  } else {
    ReadyToOpenGiftBox();
  }
}

void BonusScript::ReadyToOpenGiftBox() {
  ShowBox("GiftButtonOpen");
  Tween::Position(GiftButton, kBoxRaised, kBoxRise, Ease::Out)->delay = kBoxPause;
  lbl_RemainingTimer->SetActive(false);
  isGifReady = true;
}

void BonusScript::GiftButtonOnTap() {
  if (timer > 0 || !isGifReady) return;
  // Refilled before the routine starts, so that a second tap during the reward fails the test
  // above. No tick is pending then, so the timer stays full until GiveBonus schedules one.
  timer = MAX_TIME;
  StartRoutine(GiveBonus());
}

Routine BonusScript::GiveBonus() {
  isGifReady = false;
  co_await NextFrame();
  lbl_Reward->SetActive(true);
  Tween::Position(lbl_Reward, kRewardRisen, kRewardRise, Ease::Out);
  co_await Wait(kRewardStays);

  // The stored wallet follows the server's answer.
  PlayerProfile::updateRemotePot(kReward);
  Tween::Position(GiftButton, {}, 0);
  Tween::Position(lbl_Reward, {}, 0);
  lbl_Reward->SetActive(false);
  ShowBox("GiftButtonClose");
  lbl_RemainingTimer->SetActive(true);
  ScheduleTick(0);
}

void BonusScript::ShowBox(const char* picture) {
  GiftButton->spriteName = picture;
  GiftButton->MakePixelPerfect();
}

}  // namespace varnock
