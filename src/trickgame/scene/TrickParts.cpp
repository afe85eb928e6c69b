/*
 * Ties an object to the edges of a target widget through the one EdgeAnchors that the object
 * carries, which is added on first use.
 */
#include "trickgame/scene/TrickParts.h"

namespace varnock {
namespace {

Ref<EdgeAnchors> AnchorsTo(Ref<GameObject> object, Ref<Widget> target) {
  const Ref<EdgeAnchors> anchors = object->GetOrAdd<EdgeAnchors>();
  // One target serves every edge, so a later hold on another target moves the earlier ones with
  // it.
  anchors->target = target;
  return anchors;
}

}  // namespace

void HoldToTop(Ref<GameObject> object, Ref<Widget> target, float offset) {
  AnchorsTo(object, target)->top = {1, offset};
}

void HoldToBottom(Ref<GameObject> object, Ref<Widget> target, float offset) {
  AnchorsTo(object, target)->bottom = {0, offset};
}

void HoldAround(Ref<GameObject> object, Ref<Widget> target, float margin) {
  AnchorsTo(object, target)->Cover(margin);
}

}  // namespace varnock
