/*
 * Fills one avatar tile and handles its tap. UpdateUI sets the first highlight from the profile;
 * later ones come from the grid through _Callback, which gets the tapped object after the avatar
 * has been stored.
 */
#include "home/profile/AvatarItemScript.h"

#include "core/profile/PlayerProfile.h"
#include "core/startup/GameManager.h"
#include "home/profile/AvatarView.h"

namespace varnock {

void AvatarItemScript::UpdateUI(const std::string& imageName, const std::string& name,
                                ClickHandler callback) {
  ImageName = imageName;
  _Callback = std::move(callback);
  gameObject()->name = "Tile_" + imageName;
  if (lbl_AvatarName) lbl_AvatarName->text = name;
  SelecteBg->SetActive(imageName == PlayerProfile::AvatarName());
  ShowAvatar(*this, m_AvatarIcon, m_FacebookPicture, imageName, iconSize);
}

void AvatarItemScript::BGOnTap(Ref<GameObject> go) {
  PlayTapSound();
  ChooseAvatar(ImageName);
  if (_Callback) _Callback(go);
}

}  // namespace varnock
