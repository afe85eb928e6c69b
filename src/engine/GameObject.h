#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace varnock {

class BoxCollider;
class Panel;
class Widget;

// A recipe for an object: it is handed a new, empty one to furnish.
struct Template {
  std::string name;
  std::function<void(Ref<GameObject>)> build;

  explicit operator bool() const { return build != nullptr; }
};

// A node of the scene. It owns its children and its components.
class GameObject final : public Tracked {
 public:
  ~GameObject() override;

  // Without a parent the object stands at the top of the current scene.
  static Ref<GameObject> Create(std::string name, Ref<GameObject> parent = {});
  // The first shown object of that name.
  static Ref<GameObject> Find(std::string_view name);

  std::string name;
  // Relative to the parent.
  Vec2 position;
  Vec2 scale{1, 1};
  float angle = 0;
  // A panel that draws this layer draws this object's widget too. Empty is the default layer.
  std::string layer;

  void SetActive(bool active);
  bool IsActive() const { return active_; }
  // Active, as is every object above it.
  bool IsShown() const { return shown_; }
  unsigned TimesHidden() const { return timesHidden_; }
  // The routines, delayed calls and tweens of a held object, and of everything below it, stand
  // still, and go on from where they were once it is let go.
  void SetHeld(bool held) { held_ = held; }
  // Held, or below an object that is.
  bool IsHeld() const;

  // Multiplies down the hierarchy. On an object with a widget it is the alpha of its colour.
  float Alpha() const;
  void Alpha(float alpha);

  Ref<GameObject> Parent() const;
  // Keeps the local position, scale and angle.
  void SetParent(Ref<GameObject> parent);
  // Keeps the position, scale and angle on the screen.
  void SetParentInPlace(Ref<GameObject> parent);
  std::vector<Ref<GameObject>> Children() const;
  // Its place among its parent's children, which are drawn in that order.
  int SiblingIndex() const;
  // Moves it to that place; an index past the last puts it last.
  void SetSiblingIndex(int index);
  // Follows names down, as in "Row/lbl_Name", also through hidden objects.
  Ref<GameObject> Child(std::string_view path) const;
  // "A/B/C", from the top of the scene.
  std::string Path() const;

  Pose LocalPose() const { return {position, scale, angle}; }
  Pose WorldPose() const;
  Vec2 WorldPosition() const { return WorldPose().position; }
  void WorldPosition(Vec2 world);
  Vec2 ToLocal(Vec2 world) const { return WorldPose().Unapply(world); }

  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
  }
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  // On this object, else the nearest one above it.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  // On this object and all below it, hidden ones too, in hierarchy order.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> all;
    ForEachComponent([&all](Component& component) {
      if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
    });
    return all;
  }
  template <class T>
  Ref<T> GetInChildren() const {
    const auto all = GetAllInChildren<T>();
    return all.empty() ? Ref<T>() : all.front();
  }

 private:
  friend class PushButton;
  friend class Stage;
  friend class World;

  explicit GameObject(std::string objectName);
  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<GameObject> Detach();
  void RefreshShown();
  void MarkShown(std::vector<Ref<Component>>& changed);
  void ForEachComponent(const std::function<void(Component&)>& visit) const;

  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // Looked at for every object in every drawn frame, so found once.
  Widget* widget_ = nullptr;
  Panel* panel_ = nullptr;
  BoxCollider* collider_ = nullptr;

  float alpha_ = 1;
  float pressedScale_ = 1;  // changes only how it is drawn
  unsigned timesHidden_ = 0;
  bool active_ = true;
  bool shown_ = false;
  bool held_ = false;
  bool underConstruction_ = false;
  bool persistent_ = false;
};

// Behaviour or looks that an object carries. An exception ends only the hook it came from.
class Component : public Tracked {
 public:
  Ref<GameObject> gameObject() const { return object_; }
  template <class T>
  Ref<T> Get() const {
    return object_->Get<T>();
  }
  // Both are about the component's object.
  void SetActive(bool active) { object_->SetActive(active); }
  bool IsShown() const { return object_->IsShown(); }

  bool Enabled() const { return enabled_; }
  void Enabled(bool enabled);
  // Enabled, on a shown object.
  bool IsLive() const { return live_; }

  // Runs at once up to its first wait, and ends when this object is hidden or destroyed.
  // On a hidden object it does not run at all.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Delayed calls survive hiding and end with the component, so they may capture `this`.
  void Invoke(std::string name, Seconds delay, std::function<void()> call);
  void InvokeRepeating(std::string name, Seconds delay, Seconds every, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

 protected:
  // Once, when the object is first shown.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, later than the first OnEnable and before the first Update.
  virtual void Start() {}
  // An override of these two never calls Component's own, which takes it off the per-frame list.
  virtual void Update() { wantsUpdate_ = false; }
  virtual void LateUpdate() { wantsLateUpdate_ = false; }
  virtual void OnDisable() {}
  // Only after an Awake.
  virtual void OnDestroy() {}

  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  virtual void OnTriggerEnter(Ref<BoxCollider> /*other*/) {}
  virtual void OnTriggerStay(Ref<BoxCollider> /*other*/) {}
  virtual void OnTriggerExit(Ref<BoxCollider> /*other*/) {}

 private:
  friend class BoxCollider;
  friend class GameObject;
  friend class World;

  void CatchUpWithObject();
  void RunHook(void (Component::*hook)());

  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
  bool wantsUpdate_ = true;
  bool wantsLateUpdate_ = true;
};

// The copy is built whole before its first Awake.
Ref<GameObject> Instantiate(const Template& recipe, Ref<GameObject> parent = {});

// At the end of the frame. Given a component, these destroy its whole object.
void Destroy(Ref<GameObject> object);
void Destroy(Ref<GameObject> object, Seconds delay);

// Moves the object to the top of the hierarchy, where scene loads leave it alone.
void KeepAcrossScenes(Ref<GameObject> object);

// At the end of the frame; of several loads in one frame the last wins.
void LoadScene(std::string name);
const std::string& CurrentScene();

// The parent of every scene's and every persistent object.
Ref<GameObject> WorldRoot();

// The first one on a shown object.
template <class T>
Ref<T> FindComponent() {
  for (const Ref<T>& component : WorldRoot()->GetAllInChildren<T>()) {
    if (component->IsShown()) return component;
  }
  return {};
}

}  // namespace varnock
