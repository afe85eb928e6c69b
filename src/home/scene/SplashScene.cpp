#include "home/scene/SplashScene.h"

#include "engine/ui/Builders.h"

namespace varnock {

void BuildSplashScene(Ref<GameObject> root) {
  ui::Backdrop(root, "HomeBackdrop", false);
  ui::Picture(root, "Emblem", "Emblem", {0, 170});
  ui::Picture(root, "Wordmark", "Wordmark", {0, -90});
}

}  // namespace varnock
