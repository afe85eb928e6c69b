#pragma once

#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/Widget.h"

namespace varnock {

// One tile of the avatar picker or of the first-run popup. A tap makes its avatar the player's.
class AvatarItemScript : public Component {
 public:
  Ref<Sprite> m_AvatarIcon;
  Ref<Texture> m_FacebookPicture;
  Ref<GameObject> SelecteBg;
  // The first-run popup's tiles have none.
  Ref<Label> lbl_AvatarName;
  int iconSize = 0;

  // The tile is highlighted when its avatar is the one in use.
  void UpdateUI(const std::string& imageName, const std::string& name, ClickHandler callback);

 private:
  void Start() override { OnClick(this, Bind(this, &AvatarItemScript::BGOnTap)); }
  void BGOnTap(Ref<GameObject> go);

  std::string ImageName;
  ClickHandler _Callback;
};

using AvatarNickNameItemScript = AvatarItemScript;

}  // namespace varnock
