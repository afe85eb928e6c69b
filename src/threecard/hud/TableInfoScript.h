#pragma once

#include "engine/widgets/Widget.h"

namespace varnock {

// The popup with the table's stored boot and limits.
class TableInfoScript : public Component {
 public:
  Ref<GameObject> m_CloseButton;
  Ref<Label> lbl_TableBoot, lbl_TableBlindLimit, lbl_TableChallLimit, lbl_TablePotLimit;

 private:
  void Start() override;
  void OnEnable() override;
  void CloseButtonOnTap() { SetActive(false); }
};

}  // namespace varnock
