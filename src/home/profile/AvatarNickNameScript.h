#pragma once

#include <string>

#include "engine/widgets/TextInput.h"
#include "home/profile/AvatarGrid.h"

namespace varnock {

// The first-run popup. It proposes a name and an avatar, and closes only on a good name.
class AvatarNickNameScript : public AvatarGrid {
 public:
  Ref<TextInput> m_PlayerInput;
  Ref<Label> lbl_AlertMsg;

 private:
  void OnEnable() override;
  void Start() override;
  void CloseButtonOnTap();
  void Confirm(const std::string& name);

  // What was proposed.
  std::string strRandomNickname;
  int iAvatarIndex = 0;
};

}  // namespace varnock
