/*
 * Gives a scene its GameInitializer, loaded with the recipes for the service objects, and
 * optionally a back-key manager. The recipes are only stored here; GameInitializer runs one when
 * no object of that name exists, so BuildGameManager is not repeated for a later scene while the
 * first manager lives.
 */
#include "core/scene/StartupObjects.h"

#include "core/connection/Connector.h"
#include "core/startup/GameInitializer.h"
#include "core/startup/GameManager.h"
#include "foundation/navigation/BackKey.h"

namespace varnock {
namespace {

constexpr int kEffectSources = 9;

void BuildGameManager(Ref<GameObject> object) {
  // Music plays on this source, which GameManager finds with Get on its own object. The sources
  // for effects go on a child object, so that the lookup cannot pick one of them.
  object->Add<AudioSource>()->loop = true;

  const Ref<GameManager> manager = object->Add<GameManager>();
  manager->MenuSound = {"MusicMenu"};
  manager->InGameSound = {"MusicGame"};
  manager->ButtonTapSound = {"ButtonTap"};
  manager->CardsDealSound = {"CardsDeal"};
  manager->CardsFlipSound = {"CardsFlip"};
  manager->HandWinSound = {"HandWin"};
  manager->MultipleCardFlippingSound = {"MultipleCardFlipping"};
  manager->RoundFinishedSound = {"RoundFinished"};

  const Ref<GameObject> effects = GameObject::Create("m_AudioSource", object);
  for (int i = 0; i < kEffectSources; ++i)
    manager->m_AudioSource.push_back(effects->Add<AudioSource>());

  // Without a template m_ExitScreen stays null, which GameManager checks before showing the
  // prompt.
  if (GameManager::exitScreenTemplate) {
    manager->m_ExitScreen = GameObject::Create("m_ExitScreen", object);
    GameManager::exitScreenTemplate.build(manager->m_ExitScreen);
    manager->m_ExitScreen->SetActive(false);
  }
}

}  // namespace

void AddStartupObjects(Ref<GameObject> root, BackKeyUse backKey) {
  const auto initializer = GameObject::Create("GameInitializer", root)->Add<GameInitializer>();
  initializer->m_SFS_Connector = {"SFS_Connector",
                                  [](Ref<GameObject> object) { object->Add<Connector>(); }};
  initializer->m_GameManager = {"GameManager", BuildGameManager};
  initializer->m_AdmobAdManager = {"AdmobAdManager", [](Ref<GameObject>) {}};

  if (backKey == BackKeyUse::ClosesPopups)
    GameObject::Create("AndroidBackKeyManager", root)->Add<AndroidBackKeyManager>();
}

}  // namespace varnock
