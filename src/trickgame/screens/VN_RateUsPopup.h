#pragma once

#include "engine/GameObject.h"

namespace varnock {

// Asks for a rating in the store, ever more rarely, until the player has gone there. Its own object
// stays shown; the container is what appears.
class VN_RateUsPopup : public Component {
 public:
  Ref<GameObject> m_RateUsScreenContainer;
  Ref<GameObject> m_RateUsButton;
  Ref<GameObject> m_ClosedButton;
  // Makes the next frame count a chance.
  bool isShowrateUs = false;

  // Counts one chance. The prompt is due at the first, at the third after that, then at every
  // fifth. At an online table it is left for the home screen to show.
  void ShowRateUs(bool isOnline);

 private:
  void Start() override;
  void Update() override;
  void RateUsButtonOnTap();
  void CloseButtonOnTap() { m_RateUsScreenContainer->SetActive(false); }
};

}  // namespace varnock
