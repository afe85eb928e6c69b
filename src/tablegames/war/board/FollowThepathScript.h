#pragma once

#include "engine/GameObject.h"

namespace varnock {

// Runs a dot clockwise around a rectangle with cut corners, from the top middle, while enabled.
class FollowThepathScript : public Component {
 public:
  Ref<GameObject> m_Dot;
  // A change takes effect at the next lap.
  float totalW = 0, totalH = 0;
  // How much each corner is cut.
  float p = 10;
  // The times for half the top or bottom, a corner, and a side.
  Seconds t1 = 1, t2 = 0.5, t3 = 2;

 private:
  void OnEnable() override { loop_ = StartRoutine(SetTimer()); }
  void OnDisable() override;
  Routine SetTimer();

  RoutineHandle loop_;
};

}  // namespace varnock
