#pragma once

#include "engine/widgets/Widget.h"
#include "threecard/shared/VsPoses.h"

namespace varnock {

// The search for an opponent, and the two players face to face. The local player is blue.
class ClashVsSCreenScript : public VsPoses {
 public:
  static constexpr int kAvatarSize = 190;

  Ref<Sprite> BluePlayerIcon, RedPlayerIcon, spr_SearchPlayerIcon;
  Ref<Label> lbl_BlueName, lbl_BluePot, lbl_RedName, lbl_RedPot;
  Ref<GameObject> m_SearchContainer, m_RedPlayerContainer, CancelButton;
  std::vector<Ref<GameObject>> arrDots;

  void ShowScreenWithBluePlayer(const std::string& blueName, int bluePot, int blueAvatarIndex);
  void UpdateSearchInfo(const std::string& redName, int redPot, int redAvatarIndex);
  // Closes the screen. A real tap, which has a `go`, also leaves the room.
  void CancelButtonOnTap(Ref<GameObject> go);
  void startSearch();

 private:
  void OnEnable() override;
  void Start() override;

  Routine PlayInAnimation();
  Routine UpdateTimeInterval();
  Routine UpdateSearchPlayerIcon();
  Routine OutAnimation(bool isTapOnCancelButton);

  int avatarCount_ = 0;
  RoutineHandle dots_;
};

}  // namespace varnock
