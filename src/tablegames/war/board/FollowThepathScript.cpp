/*
 * Drives a dot through ten legs a lap in an endless routine, pairing each linear tween with a wait
 * of the same length, until OnDisable stops it.
 */
#include "tablegames/war/board/FollowThepathScript.h"

#include "engine/Tween.h"

namespace varnock {

void FollowThepathScript::OnDisable() {
  loop_.Stop();
  if (m_Dot) Tween::Position(m_Dot, m_Dot->position, 0);
}

Routine FollowThepathScript::SetTimer() {
  struct Leg {
    Vec2 to;
    Seconds time;
  };
  while (true) {
    const float w = totalW / 2, h = totalH / 2;
    // The bottom is one leg of 2 * t1, while the top is split at its middle, where a lap starts
    // and ends. The default times add up to 10 seconds.
    const Leg lap[] = {{{0, h}, 0},       {{w - p, h}, t1},  {{w, h - p}, t2},
                       {{w, p - h}, t3},  {{w - p, -h}, t2}, {{p - w, -h}, 2 * t1},
                       {{-w, p - h}, t2}, {{-w, h - p}, t3}, {{p - w, h}, t2},
                       {{0, h}, t1}};
    for (const Leg& leg : lap) {
      Tween::Position(m_Dot, leg.to, leg.time, Ease::Linear);
      co_await Wait(leg.time);
    }
  }
}

}  // namespace varnock
