#include "home/scene/SplashScene.h"

#include "core/scene/StartupObjects.h"
#include "home/SplashScript.h"
#include "home/scene/Pieces.h"

namespace varnock {

void BuildSplashScene(Ref<GameObject> root) {
  AddStartupObjects(root);
  ui::Backdrop(root, "HomeBackdrop", false);
  BuildBrand(root, kLoneBrandAt);
  // Left-aligned, so that the word stands still while its dots come and go.
  ui::Node(root, "SplashScript")->Add<SplashScript>()->lbl_Loading =
      ui::Text(root, "lbl_Loading", "Loading", {62, kStatusRow}, {240, 50},
               {.size = 32, .align = TextAlign::Left, .shadow = true});
}

}  // namespace varnock
