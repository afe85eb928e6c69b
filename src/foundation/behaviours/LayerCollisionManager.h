/*
 * Gives typed access to the JSON records that pair up layers, and holds the shared manager that
 * applies them. The collection wraps each record of the array in a mapping, and the manager keeps
 * the collection it read last.
 */
#pragma once

#include <optional>
#include <string>

#include "foundation/models/BaseCollection.h"
#include "foundation/models/BaseModel.h"

namespace varnock::Kestrune {

// Two layers whose colliders make no contacts with each other.
class LayerCollisonMapping : public Orlo::Core::BaseModel {
 public:
  using BaseModel::BaseModel;

  static constexpr char Layer1Field[] = "layer1";
  static constexpr char Layer2Field[] = "layer2";
  static constexpr char Is2dField[] = "is2d";

  std::string Layer1() const { return GetAsString(Layer1Field); }
  std::string Layer2() const { return GetAsString(Layer2Field); }
  bool Is2d() const { return GetBool(Is2dField); }
};

class LayerCollisionCollection : public Orlo::Core::BaseCollection<LayerCollisonMapping> {
 public:
  explicit LayerCollisionCollection(JsonArrayPtr mappings);

  // Refers to the collection's own storage, so it must not be kept past the next Apply, which may
  // replace the collection.
  const std::vector<LayerCollisonMapping>& LayerMapping() const { return items_; }
};

class LayerCollisionManager {
 public:
  static constexpr char RootField[] = "lcoll";
  static constexpr char FileName[] = "layercollision";

  static LayerCollisionManager& Instance();

  // Applies the packaged settings of that game, when it has any.
  void LoadLayerCollisonConfig(const std::string& game);
  void Apply(const JsonObject& document);

 private:
  // Empty until Apply first meets an array under RootField.
  std::optional<LayerCollisionCollection> collisionConfig_;
};

}  // namespace varnock::Kestrune
