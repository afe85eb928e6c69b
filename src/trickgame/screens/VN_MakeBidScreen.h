#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/Widget.h"

namespace varnock {

class VN_Player;

// Asks the local player how many tricks they will take. Online it answers by itself in the end.
class VN_MakeBidScreen : public Component {
 public:
  static constexpr int kHighestBid = 8;

  Ref<VN_Player> vn_Me_Player;
  // "Button_1" to "Button_8".
  std::vector<Ref<Sprite>> bidButtons;
  Ref<GameObject> m_HintButton;
  Ref<GameObject> m_OkButton;
  Ref<Label> lbl_OkButton;

  int iBidValue = 1;
  std::function<void(int)> _CallBack;

  // Both prepare a screen that has just been activated.
  void Show();
  void SetCallBack(std::function<void(int)> callBack);

 private:
  void OnEnable() override;
  void Start() override;
  void ButtonNumberTap(Ref<GameObject> go);
  void HintButtonTap();
  void OkButtonTap();
  void Select(int bid);

  RoutineHandle coroutine;
};

}  // namespace varnock
