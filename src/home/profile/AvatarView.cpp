/*
 * Draws avatars for the header, the profile and the tiles, and stores a chosen one by the index in
 * its sprite name.
 */
#include "home/profile/AvatarView.h"

#include "core/catalog/Catalogs.h"
#include "core/profile/PlayerProfile.h"
#include "core/startup/GameConfig.h"
#include "foundation/util/AvatarUrl.h"
#include "trickgame/VN_Util.h"

namespace varnock {
namespace {

constexpr Vec2 kSocialPictureSize{100, 100};

}  // namespace

void ShowAvatar(Component& host, Ref<Sprite> icon, Ref<Texture> socialPicture,
                const std::string& imageName, int size) {
  const bool isSocial = imageName == GameConfig::FACEBOOK_AVATAR_NAME;
  icon->spriteName = imageName;
  VN_Util::SetObjectBySize(size, icon);
  // Both are set each time, because the same widgets may have shown the other kind before.
  icon->SetActive(!isSocial);
  socialPicture->SetActive(isSocial);
  if (!isSocial) return;

  // Runs after ShowAvatar has returned, so it holds its own reference to the widget. A failed
  // download leaves the picture that was there.
  const auto OnImageLoaded = [socialPicture](BitmapPtr picture) {
    if (!picture) return;
    socialPicture->picture = std::move(picture);
    socialPicture->size = kSocialPictureSize;
  };
  host.StartRoutine(
      VN_Util::fetchImageAtUrl(Util::GetFBAvatarURL(PlayerProfile::FacebookId()), OnImageLoaded));
}

void ShowOwnAvatar(Component& host, Ref<Sprite> icon, Ref<Texture> socialPicture) {
  ShowAvatar(host, icon, socialPicture, PlayerProfile::AvatarName(), kOwnAvatarSize);
}

void ChooseAvatar(const std::string& imageName) {
  // A name without an index changes nothing.
  if (const std::optional<int> index = IndexInName(imageName)) PlayerProfile::AvatarIndex(*index);
}

}  // namespace varnock
