#pragma once

#include "engine/widgets/Layout.h"

namespace varnock {

// The panel on which the player picks a gift for an opponent.
class GiftScreenScript : public Component {
 public:
  using Callback = std::function<void(int giftIndex)>;

  Ref<Label> lbl_PlayerName;
  Ref<GameObject> m_CloseButton;
  Ref<GridLayout> m_Grid;
  // A sprite with a collider.
  Template prfb_GiftItem;
  std::vector<Ref<GameObject>> listItems;
  Callback _CallBack;

  // Names the receiver. The callback hears of one gift at most.
  void ShowPlayerGift(int iPlayerId, Callback callback);

 private:
  void Start() override;
  void DisplayItems();
  void GiftOnTap(Ref<GameObject> go);
  void CloseButtonOnTap() { SetActive(false); }
};

}  // namespace varnock
