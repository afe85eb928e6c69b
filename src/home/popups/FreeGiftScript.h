#pragma once

#include "engine/widgets/Widget.h"

namespace varnock {

// Three cards to turn over, and then a claim panel. The claim changes no balance.
class FreeGiftScript : public Component {
 public:
  Ref<GameObject> m_PopupScreen;
  Ref<GameObject> m_PopupScreenBg;
  Ref<GameObject> m_ClaimButton;
  Ref<GameObject> m_ClosedButton;
  // Each has a collider, and a child "SeeBg" that shows while it lies face down.
  Ref<Sprite> m_Card1Button, m_Card2Button, m_Card3Button;
  Ref<Label> CardCount;

 private:
  void OnEnable() override { UpdateScreen(); }
  void Start() override;

  void UpdateScreen();
  void ShowCount(int turned);
  void ShowClaimScreen();
  void CardButtonOnTap(Ref<GameObject> go);
  void ClaimButtonOnTap();
  void ClosedButtonOnTap() { SetActive(false); }

  int iCardTapCount = 0;
};

}  // namespace varnock
