/*
 * Keeps the tree of objects: a parent owns its children, and a child points back without owning.
 * Visibility is cached in shown_ and pushed down the tree when a flag or a parent changes, after
 * which the affected components catch up. World poses are not cached but composed along the
 * parents on each request. An object created without a parent hangs under the world's root, which
 * Parent and Path leave out.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Collider.h"
#include "engine/World.h"
#include "engine/widgets/Widget.h"

namespace varnock {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name, Ref<GameObject> parent) {
  GameObject& above = parent ? *parent : *WorldRoot();
  GameObject& object = *above.children_.emplace_back(new GameObject(std::move(name)));
  object.parent_ = &above;
  // No hooks are needed here, as the new object has no components yet.
  object.shown_ = above.shown_;
  return &object;
}

Ref<GameObject> GameObject::Find(std::string_view name) {
  // Searches level by level, so of two objects with the same name the one nearer the root is
  // found. Hidden children are not queued, which leaves out all that is below them.
  std::vector<GameObject*> queue{WorldRoot().Get()};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->children_) {
      if (!child->shown_) continue;
      if (child->name == name) return child.get();
      queue.push_back(child.get());
    }
  }
  return {};
}

void GameObject::SetActive(bool active) {
  active_ = active;
  RefreshShown();
}

void GameObject::RefreshShown() {
  // The whole subtree changes before any hook runs, so that each hook sees the final state.
  std::vector<Ref<Component>> changed;
  MarkShown(changed);
  for (const Ref<Component>& component : changed) component->CatchUpWithObject();
}

void GameObject::MarkShown(std::vector<Ref<Component>>& changed) {
  const bool shown = active_ && !underConstruction_ && (!parent_ || parent_->shown_);
  // If this object's state has not changed, nothing below it has either, so the walk ends here.
  if (shown == shown_) return;
  shown_ = shown;
  if (!shown) ++timesHidden_;
  for (const auto& component : components_) changed.emplace_back(component.get());
  for (const auto& child : children_) child->MarkShown(changed);
}

bool GameObject::IsHeld() const {
  for (const GameObject* object = this; object; object = object->parent_) {
    if (object->held_) return true;
  }
  return false;
}

float GameObject::Alpha() const { return widget_ ? widget_->color.a : alpha_; }

void GameObject::Alpha(float alpha) { (widget_ ? widget_->color.a : alpha_) = alpha; }

Ref<GameObject> GameObject::Parent() const {
  return parent_ && parent_->parent_ ? parent_ : nullptr;
}

void GameObject::SetParent(Ref<GameObject> parent) {
  GameObject& above = parent ? *parent : *WorldRoot();
  if (&above == parent_) return;
  // Meeting this object on the way up from the new parent would mean a cycle. The check comes
  // before Detach, so a refused move leaves the tree as it was.
  for (const GameObject* ancestor = &above; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == this) throw std::logic_error(name + " cannot be put under itself");
  }
  // Ownership passes from the old parent's list to the end of the new one's.
  above.children_.push_back(Detach());
  parent_ = &above;
  RefreshShown();
}

void GameObject::SetParentInPlace(Ref<GameObject> parent) {
  // The world pose has to be read before the move. SetParent leaves the local values alone, so
  // they are converted for the new parent first.
  const Pose world = WorldPose();
  const Pose above = parent ? parent->WorldPose() : Pose{};
  position = above.Unapply(world.position);
  // A pose with nothing but the scale keeps the parent's position and angle out of the result. A
  // world scale of 2 under a parent at 4 becomes 0.5.
  scale = Pose{.scale = above.scale}.Unapply(world.scale);
  angle = world.angle - above.angle;
  SetParent(parent);
}

std::unique_ptr<GameObject> GameObject::Detach() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get);
  // Moved out before the erase, which would otherwise destroy this object.
  std::unique_ptr<GameObject> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

int GameObject::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) -
                          siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const auto from = siblings.begin() + SiblingIndex();
  // The list holds at least this object, so the upper bound is never below 0.
  const auto to = siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings) - 1);
  // Shifts the objects in between by one place and keeps their order. In A B C D, moving A to
  // index 2 gives B C A D.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

std::vector<Ref<GameObject>> GameObject::Children() const {
  std::vector<Ref<GameObject>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

Ref<GameObject> GameObject::Child(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    // The first child with the name decides. If the rest of the path fails below it, a later child
    // of the same name is not tried.
    return slash == std::string_view::npos ? child.get() : child->Child(path.substr(slash + 1));
  }
  return {};
}

std::string GameObject::Path() const { return Parent() ? parent_->Path() + '/' + name : name; }

Pose GameObject::WorldPose() const {
  return parent_ ? parent_->WorldPose().Then(LocalPose()) : LocalPose();
}

void GameObject::WorldPosition(Vec2 world) { position = parent_ ? parent_->ToLocal(world) : world; }

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* added = components_.emplace_back(std::move(component)).get();
  added->object_ = this;
  // The first component of each kind keeps the shortcut; later ones are attached without replacing
  // it.
  if (!widget_) widget_ = dynamic_cast<Widget*>(added);
  if (!panel_) panel_ = dynamic_cast<Panel*>(added);
  if (!collider_) collider_ = dynamic_cast<BoxCollider*>(added);
  // Comes last, because the hooks it runs may already use the object and its shortcuts.
  added->CatchUpWithObject();
}

void GameObject::ForEachComponent(const std::function<void(Component&)>& visit) const {
  for (const auto& component : components_) visit(*component);
  for (const auto& child : children_) child->ForEachComponent(visit);
}

}  // namespace varnock
