/*
 * Registers every scene's builder under the name by which it is loaded. Two names, `kMainScene`
 * and `kTrickHomeScene`, share the home builder. "SplashScene" is a plain literal here and in
 * `Application`, so both must change together.
 */
#include "app/Scenes.h"

#include "core/scene/SceneNames.h"
#include "engine/Engine.h"
#include "home/scene/HomeScene.h"
#include "home/scene/SplashScene.h"
#include "tablegames/clash/scene/ClashScene.h"
#include "tablegames/war/scene/WarScene.h"
#include "threecard/scene/ThreeCardScene.h"
#include "trickgame/scene/TrickScene.h"

namespace varnock {

void AddScenes(Engine& engine) {
  engine.AddScene("SplashScene", BuildSplashScene);
  engine.AddScene(kMainScene, BuildHomeScene);
  engine.AddScene(kTrickHomeScene, BuildHomeScene);
  engine.AddScene(kTrickGameScene, BuildTrickScene);
  engine.AddScene(kWarScene, BuildWarScene);
  engine.AddScene(kThreeCardScene, BuildThreeCardScene);
  engine.AddScene(kClashScene, BuildClashScene);
}

}  // namespace varnock
