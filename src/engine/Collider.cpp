/*
 * Once a frame, pairs the live bodies with the live triggers that they overlap, and tells the
 * components on both objects what has begun, lasts or has ended. The previous frame's list is
 * kept, so that enter and exit are the differences between two lists. Start enters a collider in
 * the body and trigger lists, and FindContacts drops the entries that have become null.
 */
#include "engine/Collider.h"

#include <algorithm>
#include <set>

#include "engine/Errors.h"
#include "engine/Stage.h"
#include "engine/widgets/Widget.h"

namespace varnock {
namespace {

struct Contact {
  Ref<BoxCollider> body, trigger;
  bool operator==(const Contact&) const = default;
};

std::vector<Ref<BoxCollider>> bodies, triggers;
std::vector<Contact> contacts;
// Holds each pair in both orders, so one lookup by body layer and trigger layer is enough.
std::set<std::pair<std::string, std::string>> ignoredLayers;

std::vector<Contact> FindContacts() {
  std::erase(bodies, nullptr);
  std::erase(triggers, nullptr);
  std::vector<Contact> found;
  for (const Ref<BoxCollider>& body : bodies) {
    if (!body->IsLive()) continue;
    const Rect bounds = body->WorldBounds();
    for (const Ref<BoxCollider>& trigger : triggers) {
      // A collider can be both body and trigger, and must not touch itself.
      if (trigger == body || !trigger->IsLive()) continue;
      if (ignoredLayers.contains({body->gameObject()->layer, trigger->gameObject()->layer}))
        continue;
      if (!Intersection(bounds, trigger->WorldBounds()).Empty()) found.push_back({body, trigger});
    }
  }
  return found;
}

bool Holds(const std::vector<Contact>& list, const Contact& contact) {
  return std::ranges::find(list, contact) != list.end();
}

}  // namespace

Rect BoxCollider::LocalRect() const {
  if (size) return Rect::Around({}, *size);
  const Ref<Widget> widget = Get<Widget>();
  return widget ? widget->LocalRect() : Rect{};
}

Rect BoxCollider::WorldBounds() const { return gameObject()->WorldPose().Bounds(LocalRect()); }

void BoxCollider::IgnoreLayerCollision(const std::string& layerA, const std::string& layerB) {
  ignoredLayers.insert({{layerA, layerB}, {layerB, layerA}});
}

void BoxCollider::Start() {
  // The flags are read here, once, so they must be set before Start.
  if (isBody) bodies.emplace_back(this);
  if (isTrigger) triggers.emplace_back(this);
}

void BoxCollider::ReportContacts() {
  const auto tellBoth = [](const Contact& contact, auto hook) {
    // An earlier hook may have destroyed either side, so each is checked right before it is used.
    if (contact.body) contact.body->Tell(hook, contact.trigger);
    if (contact.trigger) contact.trigger->Tell(hook, contact.body);
  };
  // The new list is in place before any hook runs. Exits are told before enters, and a new contact
  // gets its first Stay in the same frame as its Enter.
  const std::vector<Contact> before = std::exchange(contacts, FindContacts());
  for (const Contact& contact : before) {
    if (!Holds(contacts, contact)) tellBoth(contact, &Component::OnTriggerExit);
  }
  for (const Contact& contact : contacts) {
    if (!Holds(before, contact)) tellBoth(contact, &Component::OnTriggerEnter);
    tellBoth(contact, &Component::OnTriggerStay);
  }
}

void BoxCollider::Tell(void (Component::*hook)(Ref<BoxCollider>), Ref<BoxCollider> other) const {
  for (const Ref<Component>& component : gameObject()->GetAllInChildren<Component>()) {
    // The search also returns components of child objects, which this contact does not concern.
    // Those that have not had their Awake are passed over too.
    if (component->gameObject() != gameObject() || !component->awake_) continue;
    Errors::Catch(gameObject()->name, [&] { (*component.*hook)(other); });
  }
}

Ref<GameObject> Camera::Raycast(Vec2 point) const { return Stage().HitTest(point); }

}  // namespace varnock
