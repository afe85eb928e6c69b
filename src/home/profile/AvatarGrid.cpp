/*
 * Builds a tile for each avatar and moves the highlight to the one tapped. Storing the choice is
 * left to the tile.
 */
#include "home/profile/AvatarGrid.h"

namespace varnock {

void AvatarGrid::DisplayAvatars(const std::vector<AvatarItem>& avatars) {
  // Tiles are added to those already there, so a second call would show both sets.
  for (const AvatarItem& avatar : avatars) {
    const auto tile = Instantiate(prfb_AvatarItem, m_Grid)->Get<AvatarItemScript>();
    tile->UpdateUI(avatar.Image(), avatar.Name(), Bind(this, &AvatarGrid::OnTapCallBack));
    listAvatars.push_back(tile);
  }
  m_Grid->Reposition();
}

void AvatarGrid::OnTapCallBack(Ref<GameObject> tapped) {
  for (const Ref<AvatarItemScript>& tile : listAvatars)
    tile->SelecteBg->SetActive(tile->gameObject() == tapped);
}

}  // namespace varnock
