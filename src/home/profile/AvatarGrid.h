#pragma once

#include <vector>

#include "core/catalog/CatalogItems.h"
#include "engine/widgets/Layout.h"
#include "home/profile/AvatarItemScript.h"

namespace varnock {

// What the avatar picker and the first-run popup have in common: tiles, of which the last one
// tapped is highlighted, and a button that closes the popup.
class AvatarGrid : public Component {
 public:
  Ref<GridLayout> m_Grid;
  Template prfb_AvatarItem;
  Ref<GameObject> m_CloseButton;
  // The owner's refresh, called with true as the popup closes.
  std::function<void(bool)> _CallBAck;

 protected:
  void DisplayAvatars(const std::vector<AvatarItem>& avatars);

 private:
  void OnTapCallBack(Ref<GameObject> tapped);

  std::vector<Ref<AvatarItemScript>> listAvatars;
};

}  // namespace varnock
