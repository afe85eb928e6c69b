#pragma once

#include "engine/ui/Builders.h"

// What the home screen and its popups have in common.
namespace varnock {

inline constexpr char kChipPicture[] = "IconChips";
inline constexpr char kDiamondPicture[] = "IconDiamond";

// The splash and the connecting screen share these, so that one runs into the other.
inline constexpr Vec2 kLoneBrandAt{0, -20};
inline constexpr float kStatusRow = -230;

// The emblem above the wordmark, whose middle is at `at`.
Ref<GameObject> BuildBrand(Ref<GameObject> parent, Vec2 at);

struct AvatarParts {
  Ref<Sprite> icon;
  Ref<Texture> socialPicture;  // hidden
};
AvatarParts BuildAvatar(Ref<GameObject> parent, std::string iconName, std::string pictureName,
                        Vec2 at, float diameter);

struct BalanceParts {
  Ref<Sprite> icon;
  Ref<Label> amount;
};
// A dark pill with a picture at its left end and an amount in it.
BalanceParts BuildBalance(Ref<GameObject> parent, std::string labelName, std::string picture,
                          Vec2 at, float width);

// A hidden line for telling the player what is wrong with their input.
Ref<Label> BuildMessageLine(Ref<GameObject> parent, Vec2 at);

// Makes the back key press `button` while the popup is the topmost.
void CloseOnBackKey(Ref<GameObject> popup, Ref<GameObject> button);
// Makes Enter in the input press `button`.
void SubmitWith(Ref<TextInput> input, Ref<GameObject> button);

}  // namespace varnock
