#pragma once

#include "engine/widgets/Widget.h"

namespace varnock {

// A gift box that opens every minute, and gives chips for a tap.
class BonusScript : public Component {
 public:
  static constexpr int kReward = 1000;

  Ref<Sprite> GiftButton;
  Ref<Label> lbl_RemainingTimer, lbl_Reward;
  // Refreshes the seat's wallet label.
  std::function<void(bool)> _CallBAck;
  int MAX_TIME = 60;

 private:
  void Start() override;
  void OnEnable() override;

  void ScheduleTick(Seconds delay);
  void UpdateTimer();
  void ReadyToOpenGiftBox();
  void GiftButtonOnTap();
  Routine GiveBonus();
  void ShowBox(const char* picture);

  int timer = 0;
  bool isGifReady = false;
};

}  // namespace varnock
