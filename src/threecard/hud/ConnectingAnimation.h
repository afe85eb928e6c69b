#pragma once

#include "engine/widgets/Widget.h"

namespace varnock {

// Four segments that fill one after another, again and again, for as long as they are shown.
class ConnectingAnimation : public Component {
 public:
  Ref<Sprite> Filler_1, Filler_2, Filler_3, Filler_4;
  float fFillAmount = 0.12;

 private:
  void OnEnable() override { StartRoutine(Animate()); }
  Routine Animate();
  void Step();
};

}  // namespace varnock
