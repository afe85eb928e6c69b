#pragma once

#include "engine/GameObject.h"

namespace varnock {

// A button that shares a picture of the game and its link in the store. The picture is downloaded
// once and kept.
class ShareScript : public Component {
 public:
  Ref<GameObject> m_ShareButton;

 private:
  void Start() override;
  void ShareButtonOnTap() { StartRoutine(ShareScreenshot()); }
  Routine ShareScreenshot();
};

}  // namespace varnock
