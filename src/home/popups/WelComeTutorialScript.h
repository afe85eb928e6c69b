#pragma once

#include "engine/GameObject.h"

namespace varnock {

// Offers a new player the guided game.
class WelComeTutorialScript : public Component {
 public:
  Ref<GameObject> m_YesButton;
  Ref<GameObject> m_NoButton;

 private:
  void OnEnable() override;
  void Start() override;
  void YesButtonOnTap();
  void NoButtonOnTap() { SetActive(false); }
};

}  // namespace varnock
