#pragma once

#include "engine/Tween.h"
#include "engine/widgets/Widget.h"

namespace varnock {

// A seat's turn timer: a ring around the avatar that fills as the time runs out.
class TurnRing : public Component {
 public:
  // On the ring's own object.
  Ref<Sprite> Timerbg;
  // Carries a spark once around the ring.
  Ref<TweenRotation> m_TimerTweenRotation;

  // From green through yellow to red. Otherwise the ring keeps its colour.
  bool shiftsColor = true;
  // For the local player's seat.
  bool vibrates = false;
  // Otherwise a stopped ring stays until its owner hides it: empty, or full if the time ran out.
  bool hidesWhenStopped = true;
  // Runs while the timer still counts as active. The timer stops after it.
  std::function<void()> onTimeOut;

  // Seconds gone, and the turn's limit. A stopped timer counts as run out.
  float fTimer = 0;
  float fMaxTimerToChaal = 20;
  bool timerActive = false;

  // Starts from 0, also when it is running.
  void startTimer(float limit);
  void stopTimer();
  // Back to how it was before the first turn.
  void initTimer();

 private:
  void TimerUpdate();
  void ScheduleUpdate(Seconds delay);
  void ShowElapsed(float fraction);

  int ticks_ = 0;
};

}  // namespace varnock
