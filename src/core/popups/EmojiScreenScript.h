#pragma once

#include "engine/widgets/Layout.h"

namespace varnock {

// The sliding panel of emojis. Its opener shows it and its container, calls InAnimation, and sends
// the index that `_CallBack` is given.
class EmojiScreenScript : public Component {
 public:
  // Where the scroll area hangs, from the top of the background.
  static constexpr Vec2 kScrollAreaAt{0, -105};

  Ref<Sprite> spr_StoreBG;
  Ref<GameObject> m_CloseButton;
  Template prfb_EmojiItem;
  Ref<GameObject> m_ScrollView;
  Ref<GridLayout> m_Grid;
  Ref<GameObject> m_EmojiScreenContainer;

  std::vector<Ref<GameObject>> listItems;
  std::function<void(int)> _CallBack;

  void InAnimation();
  void OutAnimation();
  void CloseButtonOnTap();

 private:
  void Start() override;
  void OnEnable() override { CloseAtOnce(); }
  void DisplayGoldItems();
  void EmojiOnTap(Ref<GameObject> go);
  void CloseAtOnce();
};

}  // namespace varnock
