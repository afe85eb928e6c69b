#include "app/Scenes.h"

#include "engine/Engine.h"
#include "home/scene/SplashScene.h"

namespace varnock {

void AddScenes(Engine& engine) { engine.AddScene("SplashScene", BuildSplashScene); }

}  // namespace varnock
