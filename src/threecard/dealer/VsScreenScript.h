#pragma once

#include "threecard/shared/VsPoses.h"

namespace varnock {

// Pits the player whose turn it is (red) against the next one in play (blue), by borrowing their
// avatars from the seats. Showing its object starts it, and it hides itself.
class VsScreenScript : public VsPoses {
 public:
  static constexpr char kLayer[] = "VsLayer";

  // Where the avatars fly to, and what stands behind each.
  Ref<GameObject> VsBlueParent, VsRedParent;
  Ref<GameObject> VsBlueParentBg, VsRedParentBg;

 private:
  void OnEnable() override;
  Routine PlayInAnimation();
  void OutAnimation() { OutPose(); }
  void UpdatePlayer();
  void Borrow(int serverSeat, Ref<GameObject> side);
  Routine PlayerAnimation(Ref<GameObject> PlayerObj, Ref<GameObject> parent);
  void FadeSides(float alpha, Seconds length);
};

}  // namespace varnock
