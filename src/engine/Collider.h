#pragma once

#include <optional>

#include "engine/GameObject.h"

namespace varnock {

// The part of an object that takes touches and makes contacts. It is as high in the drawing order
// as its object's widget, or else the nearest widget above it.
class BoxCollider : public Component {
 public:
  // Around the object's origin. Without a size it covers the object's widget.
  std::optional<Vec2> size;
  // A body and a trigger that overlap are in contact: the components of both objects are told.
  bool isBody = false;
  bool isTrigger = false;

  Rect LocalRect() const;
  Rect WorldBounds() const;

  // From now on, objects on these two layers make no contacts with each other.
  static void IgnoreLayerCollision(const std::string& layerA, const std::string& layerB);

  // For the engine, once a frame.
  static void ReportContacts();

 private:
  void Start() override;
  void Tell(void (Component::*hook)(Ref<BoxCollider>), Ref<BoxCollider> other) const;
};

// Casts rays into the scene. Its screen points are the screen's units, so they are world points.
class Camera : public Component {
 public:
  // The object of the topmost enabled collider at that point.
  Ref<GameObject> Raycast(Vec2 point) const;
};

}  // namespace varnock
