/*
 * Resizes an object's sprite to a given length on its longer side.
 */
#include "foundation/util/SpriteSize.h"

#include "engine/widgets/Widget.h"

namespace varnock {

void Util::SetObjectBySize(int iSize, Ref<GameObject> go) {
  const Ref<Sprite> sprite = go->Get<Sprite>();
  if (!sprite) return;
  // Restores the picture's own size first, so that the comparison below sees its proportions and
  // not an earlier resize. A square takes the height branch.
  sprite->MakePixelPerfect();
  if (sprite->Width() > sprite->Height()) {
    sprite->aspectLock = Widget::AspectLock::ByWidth;
    sprite->Width(static_cast<float>(iSize));
  } else {
    sprite->aspectLock = Widget::AspectLock::ByHeight;
    sprite->Height(static_cast<float>(iSize));
  }
}

}  // namespace varnock
