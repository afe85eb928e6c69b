/*
 * Keeps templates in a map by path and builds copies that start out inactive.
 */
#include "engine/Templates.h"

#include <map>

namespace varnock {
namespace {

std::map<std::string, Template> packaged;

}  // namespace

Ref<GameObject> InstantiateHidden(const Template& recipe, Ref<GameObject> parent) {
  const auto buildHidden = [&recipe](Ref<GameObject> object) {
    recipe.build(object);
    // Done inside the build, before World::Instantiate calls RefreshShown; afterwards the
    // components could already have woken.
    object->SetActive(false);
  };
  return Instantiate({recipe.name, buildHidden}, parent);
}

void Resources::AddTemplate(const std::string& path, Template recipe) {
  // A template already under this path is replaced.
  packaged[path] = std::move(recipe);
}

Template Resources::LoadTemplate(const std::string& path) {
  return packaged.contains(path) ? packaged.at(path) : Template();
}

}  // namespace varnock
