#pragma once

#include "engine/Tween.h"

namespace varnock {

// A glow that travels the scene's path "SparcalPath" once, in a timer's full time.
class TimerGlowScript : public Component {
 public:
  int fMaxTime = 20;

 private:
  void Start() override { Tween::AlongPath(this, "SparcalPath", fMaxTime, Ease::Linear); }
};

}  // namespace varnock
