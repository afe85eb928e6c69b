#pragma once

#include <string>

#include "engine/widgets/Widget.h"

namespace varnock {

// Shows the avatar `imageName` in `icon`, `size` across. For the social-network avatar it shows
// `socialPicture` instead, which `host` downloads.
void ShowAvatar(Component& host, Ref<Sprite> icon, Ref<Texture> socialPicture,
                const std::string& imageName, int size);

inline constexpr int kOwnAvatarSize = 85;
void ShowOwnAvatar(Component& host, Ref<Sprite> icon, Ref<Texture> socialPicture);

// Makes the avatar of that sprite name the player's.
void ChooseAvatar(const std::string& imageName);

}  // namespace varnock
