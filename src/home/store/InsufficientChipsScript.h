#pragma once

#include "engine/widgets/Button.h"

namespace varnock {

// The store's answer to a purchase that the player cannot afford. While the store has nothing for
// sale, nothing opens it and its positive button leads nowhere.
class InsufficientChipsScript : public Component {
 public:
  Ref<GameObject> m_PositiveButton;
  Ref<GameObject> m_NegativeButton;

 private:
  void Start() override {
    OnClick(m_NegativeButton, Bind(this, &InsufficientChipsScript::NegativeButtonOnTap));
  }
  void NegativeButtonOnTap() { SetActive(false); }
};

}  // namespace varnock
