#pragma once

#include "engine/widgets/Widget.h"

namespace varnock {

// The first scene: counts dots after "Loading", then hands over to the home screen.
class SplashScript : public Component {
 public:
  Ref<Label> lbl_Loading;
  int iMaxDots = 3;

 private:
  void Start() override;
  Routine UpdateLoadingText();

  int iCount = 0;
};

}  // namespace varnock
