/*
 * Fills the ring through a delayed call that books itself again every tenth of a second until the
 * limit is reached. startTimer books the first call, TimerUpdate the next, and stopTimer cancels
 * whichever is pending. At the limit the owner is told first, and then the timer is reset.
 */
#include "core/widgets/TurnRing.h"

#include <algorithm>

#include "core/device/Vibrate.h"

namespace varnock {
namespace {

constexpr Seconds kTick = 0.1;
constexpr char kTimerUpdate[] = "TimerUpdate";

}  // namespace

void TurnRing::startTimer(float limit) {
  fMaxTimerToChaal = limit;
  fTimer = 0;
  ticks_ = 0;
  timerActive = true;
  if (vibrates) Util::iVibrateIndex = 0;

  SetActive(true);
  ShowElapsed(0);
  m_TimerTweenRotation->SetActive(true);
  m_TimerTweenRotation->Restart(limit);
  ScheduleUpdate(0);
}

void TurnRing::stopTimer() {
  CancelInvoke(kTimerUpdate);
  fTimer = fMaxTimerToChaal;
  timerActive = false;
  if (vibrates) Util::iVibrateIndex = 0;

  m_TimerTweenRotation->ResetToBeginning();
  m_TimerTweenRotation->SetActive(false);
  ShowElapsed(0);
  if (hidesWhenStopped) SetActive(false);
}

void TurnRing::initTimer() {
  stopTimer();
  fTimer = 0;
  SetActive(false);
}

void TurnRing::TimerUpdate() {
  // Counted in ticks: a sum of tenths would drift past the limit.
  fTimer = static_cast<float>(++ticks_ * kTick);
  if (fTimer < fMaxTimerToChaal) {
    ScheduleUpdate(kTick);
    if (vibrates) Util::Vibrate(fTimer, fMaxTimerToChaal);
    ShowElapsed(fTimer / fMaxTimerToChaal);
    return;
  }
  if (onTimeOut) onTimeOut();
  stopTimer();
  // stopTimer has just emptied the ring, so it is filled again for owners that keep it visible.
  ShowElapsed(1);
}

void TurnRing::ScheduleUpdate(Seconds delay) {
  CancelInvoke(kTimerUpdate);
  Invoke(kTimerUpdate, delay, [this] { TimerUpdate(); });
}

void TurnRing::ShowElapsed(float fraction) {
  Timerbg->fillAmount = fraction;
  if (shiftsColor) {
    // Red rises during the first half and green falls during the second: 0.25 gives (0.5, 1), 0.5
    // gives (1, 1) and 0.75 gives (1, 0.5).
    Timerbg->color = {std::min(2 * fraction, 1.f), std::min(2 - 2 * fraction, 1.f), 0, 0.8f};
  }
}

}  // namespace varnock
