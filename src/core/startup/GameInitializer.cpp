/*
 * On waking, runs the recipe for each service object whose name is not yet found, then gives the
 * new object that name so later scenes find it.
 */
#include "core/startup/GameInitializer.h"

namespace varnock {
namespace {

void CreateOnce(const std::string& name, const Template& recipe) {
  if (recipe && !GameObject::Find(name)) Instantiate(recipe)->name = name;
}

}  // namespace

void GameInitializer::Awake() {
  CreateOnce("SFS_Connector", m_SFS_Connector);
  CreateOnce("GameManager", m_GameManager);
  CreateOnce("AdmobAdManager", m_AdmobAdManager);
}

}  // namespace varnock
