#pragma once

#include "threecard/shared/SoundingView.h"

namespace varnock {

// The base of every game's VS screen: a title between two panels that meet in the middle.
class VsPoses : public SoundingView {
 public:
  static constexpr Seconds kUsualTime = 0.5;

  Ref<GameObject> VsTextBg;
  // At rest both stand at their parent's origin. Blue comes from the left, red from the right.
  Ref<GameObject> VsBlueBg, VsRedBg;
  Ref<GameObject> m_OverLay;
  AudioClip VsSoundEffect{"VsSoundEffect"};
  Seconds fTime = kUsualTime;

  // At once: the title huge and clear, the panels apart.
  void Reset();
  // The others take `fTime`, easing out.
  void InAnimation();
  void HideTitle();
  // Hides the title and parts the panels, each at the height it has.
  void OutPose();
};

}  // namespace varnock
