/*
 * Reads pairs of layers from a game's packaged JSON document and has BoxCollider ignore collisions
 * within each pair. LoadLayerCollisonConfig finds the document and hands it to Apply, which also
 * accepts one from any other caller.
 */
#include "foundation/behaviours/LayerCollisionManager.h"

#include "engine/Collider.h"
#include "foundation/json/Documents.h"

namespace varnock::Kestrune {

LayerCollisionCollection::LayerCollisionCollection(JsonArrayPtr mappings)
    : BaseCollection(std::move(mappings),
                     [](JsonObjectPtr record) { return LayerCollisonMapping(std::move(record)); }) {
}

LayerCollisionManager& LayerCollisionManager::Instance() {
  static LayerCollisionManager manager;
  return manager;
}

void LayerCollisionManager::LoadLayerCollisonConfig(const std::string& game) {
  if (game.empty()) return;
  // For the game "abc" the path is "abc/layercollision".
  const JsonObjectPtr document = Util::DeSerializeJsonDocFromResource(game + '/' + FileName);
  if (document) Apply(*document);
}

void LayerCollisionManager::Apply(const JsonObject& document) {
  if (!document.Contains(RootField)) return;
  if (const JsonArrayPtr mappings = document.At(RootField).AsArray())
    collisionConfig_.emplace(mappings);
  if (!collisionConfig_) return;
  for (const LayerCollisonMapping& mapping : collisionConfig_->LayerMapping()) {
    // Pairs add to those of earlier calls; nothing here makes a pair collide again.
    BoxCollider::IgnoreLayerCollision(mapping.Layer1(), mapping.Layer2());
  }
}

}  // namespace varnock::Kestrune
