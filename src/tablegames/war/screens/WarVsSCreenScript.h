#pragma once

#include "engine/widgets/Widget.h"
#include "tablegames/war/WarConstant.h"
#include "threecard/shared/VsPoses.h"

namespace varnock {

class WarWinScreenScript;

// Opens every match: the player has three seconds to pick a side, or is given one.
// The blue panel of a VS screen is here the black side's.
class WarVsSCreenScript : public VsPoses {
 public:
  using PLAYER_TYPE = WarConstant::PLAYER_TYPE;

  Ref<GameObject> ChooseContainer;
  Ref<GameObject> timer;
  Ref<Label> timerLabel;
  // Confirms early, if the scene shows it before the choice opens.
  Ref<GameObject> OkButton;
  Ref<GameObject> RedPlayerSelectButton, BlackPlayerSelectButton;
  Ref<GameObject> RedSelected, BlackSelected;
  Ref<GameObject> CancelButton;
  // Shown once a side is known.
  Ref<GameObject> m_Animation;
  Ref<WarWinScreenScript> warWinScreenScript;
  // Gets the side as the screen closes by itself.
  std::function<void(PLAYER_TYPE)> _Callback;

  PLAYER_TYPE PickedOrRandomSide() const;

 private:
  void OnEnable() override;
  void Start() override;

  Routine PlayInAnimation();
  void ShowChoose();
  void startTimerInterval(int n);
  void EndCountdown();
  Routine OutAnimation();
  Routine UpdateLoadingText(Seconds delay);

  void RedPlayerSelectButtonOnTap() { Pick(PLAYER_TYPE::RED); }
  void BlackPlayerSelectButtonOnTap() { Pick(PLAYER_TYPE::BLACK); }
  void OkButtonOnTap();
  void CancelButtonOnTap();

  void Pick(PLAYER_TYPE side);
  void SetSide(PLAYER_TYPE side);
  void EnableSelectButtons(bool enabled);
  void LockChoice();
  void SidePose();

  RoutineHandle countdown_;
  PLAYER_TYPE PlayeType = PLAYER_TYPE::NONE;
};

}  // namespace varnock
