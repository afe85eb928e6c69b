#pragma once

#include "engine/GameObject.h"

namespace varnock {

// Asks whether to end the application.
class VN_QuitScreenScript : public Component {
 public:
  Ref<GameObject> m_YesButton;
  Ref<GameObject> m_NoButton;

 private:
  void Start() override;
  void YesButtonOnTap();
  void NoButtonOnTap() { SetActive(false); }
};

}  // namespace varnock
