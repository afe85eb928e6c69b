#pragma once

#include "core/catalog/CatalogItems.h"
#include "engine/GameObject.h"

// The emojis and gifts that players send. Each is a child of an avatar and removes itself; any
// number can show at once. An index that the catalogue lacks shows nothing.
namespace varnock {

void PopEmoji(Ref<GameObject> avatar, int animationIndex);
void PopEmoji(Ref<GameObject> avatar, const EmojiItem& item);

// The gift sets out from the world point `from`, and plays once it has landed.
void FlyGift(Vec2 from, Ref<GameObject> avatar, int animationIndex);

}  // namespace varnock
