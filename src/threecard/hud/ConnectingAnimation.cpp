/*
 * Fills four sprites in turn, a step every 0.04 seconds, in a loop that has no end of its own.
 */
#include "threecard/hud/ConnectingAnimation.h"

#include <algorithm>
#include <array>

namespace varnock {
namespace {

constexpr Seconds kFirstStep = 0.1, kStep = 0.04;

}  // namespace

Routine ConnectingAnimation::Animate() {
  co_await Wait(kFirstStep);
  for (;;) {
    Step();
    co_await Wait(kStep);
  }
}

void ConnectingAnimation::Step() {
  const std::array fillers = {Filler_1, Filler_2, Filler_3, Filler_4};
  // Only the first sprite that is not full moves. At 0.12 a step it takes nine, the last capped at
  // 1.
  for (const Ref<Sprite>& filler : fillers) {
    if (filler->fillAmount >= 1) continue;
    filler->fillAmount = std::min(filler->fillAmount + fFillAmount, 1.f);
    return;
  }
  for (const Ref<Sprite>& filler : fillers) filler->fillAmount = 0;
}

}  // namespace varnock
