#pragma once

#include "engine/widgets/Button.h"

namespace varnock {

// Tells the player that his chips are running out. There are none to buy.
class LowChipsScript : public Component {
 public:
  Ref<GameObject> m_CancelButton, m_BuyButton;

 private:
  void Start() override {
    OnClick(m_CancelButton, Bind(this, &LowChipsScript::CancelButtonTap));
    OnClick(m_BuyButton, Bind(this, &LowChipsScript::BuyButtonOnTap));
  }
  void CancelButtonTap() { SetActive(false); }
  void BuyButtonOnTap() {}
};

}  // namespace varnock
