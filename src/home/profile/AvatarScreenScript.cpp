/*
 * Fills the shared grid with the visible avatars. On closing it has its owner redraw, then sends
 * the avatar, which the tiles have already stored.
 */
#include "home/profile/AvatarScreenScript.h"

#include "core/catalog/Catalogs.h"
#include "core/profile/PlayerProfile.h"
#include "core/startup/GameManager.h"

namespace varnock {

void AvatarScreenScript::Start() {
  OnClick(m_CloseButton, Bind(this, &AvatarScreenScript::CloseButtonOnTap));
  DisplayAvatars(AvatarManager::AllVisibleAvatars());
}

void AvatarScreenScript::CloseButtonOnTap() {
  PlayTapSound();
  if (_CallBAck) _CallBAck(true);
  PlayerProfile::updateRemoteAvatar();
  SetActive(false);
}

}  // namespace varnock
