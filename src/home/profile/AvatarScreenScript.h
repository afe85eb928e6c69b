#pragma once

#include "home/profile/AvatarGrid.h"

namespace varnock {

// The avatar picker. A tap stores the avatar at once; the server hears of it on closing.
class AvatarScreenScript : public AvatarGrid {
 private:
  void Start() override;
  void CloseButtonOnTap();
};

}  // namespace varnock
