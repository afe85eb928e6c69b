/*
 * Runs the life of objects and components: building from templates, starting, updating, destroying
 * and changing scenes. Hooks may ask for starts, destructions and scene loads at any moment, so
 * those requests are queued and carried out at fixed points, by RunStarts and EndFrame. The free
 * functions at the end pass the engine's public calls on to the current world.
 */
#include "engine/World.h"

#include <stdexcept>

#include "engine/Errors.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"

namespace varnock {
namespace {

World* current = nullptr;

}  // namespace

World::World() : root_(new GameObject("")) {
  root_->shown_ = true;
  current = this;
}

// Objects go first, while the scheduler's list and World::Get still work for their OnDestroy
// hooks. The last child is looked up afresh each time, since a hook may change the list.
World::~World() {
  while (!root_->children_.empty()) DestroyNow(root_->children_.back().get());
  Scheduler::Clear();
  current = nullptr;
}

World& World::Get() {
  if (!current) throw std::logic_error("the engine is not running");
  return *current;
}

Ref<GameObject> World::Instantiate(const Template& recipe, Ref<GameObject> parent) {
  if (!recipe) throw std::logic_error("instantiated an empty template");
  const Ref<GameObject> object = GameObject::Create(recipe.name, parent);
  // Until the recipe is done the object counts as not shown; RefreshShown then settles whether it
  // is. If the recipe throws, the half-built object stays in this state until it is destroyed.
  object->underConstruction_ = true;
  object->shown_ = false;
  try {
    recipe.build(object);
  } catch (...) {
    QueueDestroy(object);
    throw;
  }
  object->underConstruction_ = false;
  object->RefreshShown();
  return object;
}

void World::Keep(Ref<GameObject> object) {
  // Load looks for the flag only on the root's direct children; further down, the object would go
  // with its parent.
  object->SetParentInPlace({});
  object->persistent_ = true;
}

void World::AddScene(std::string name, SceneBuilder builder) {
  scenes_[std::move(name)] = std::move(builder);
}

void World::RunStarts() {
  while (!unstarted_.empty()) {
    // Start hooks may queue further components. They land in the emptied list, and the outer loop
    // starts them in this same frame.
    for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
      if (!component || !component->live_ || component->started_) continue;
      // Set before the hook, so a component queued twice starts once and enters each update list
      // once.
      component->started_ = true;
      updated_.push_back(component);
      lateUpdated_.push_back(component);
      component->RunHook(&Component::Start);
    }
  }
}

void World::RunUpdates() { RunPerFrame(updated_, &Component::Update, &Component::wantsUpdate_); }

void World::RunLateUpdates() {
  RunPerFrame(lateUpdated_, &Component::LateUpdate, &Component::wantsLateUpdate_);
}

// Only RunStarts adds to these lists, so no hook can change one under the loop.
void World::RunPerFrame(std::vector<Ref<Component>>& components, void (Component::*hook)(),
                        bool Component::*wanted) {
  // A component dropped here does not come back, as RunStarts adds it only once.
  std::erase_if(components, [&](const Ref<Component>& ref) { return !ref || !(*ref.*wanted); });
  for (const Ref<Component>& component : components) {
    // Checked at each turn, because an earlier hook may have changed it.
    if (component->live_) component->RunHook(hook);
  }
}

void World::EndFrame() {
  DestroyDoomed();
  // Taken out before loading, so a scene requested during the load is kept for the next frame's
  // end.
  if (const auto scene = std::exchange(nextScene_, std::nullopt)) {
    Errors::Catch("LoadScene", [&] { Load(*scene); });
    Time::KeepAwake();
  }
}

void World::DestroyDoomed() {
  while (!doomed_.empty()) {
    for (const Ref<GameObject>& object : std::exchange(doomed_, {})) DestroyNow(object);
  }
}

void World::DestroyNow(Ref<GameObject> object) {
  // An object queued twice, or after its parent, may be gone by its turn.
  if (!object) return;
  object->SetActive(false);
  for (const Ref<Component>& component : object->GetAllInChildren<Component>()) {
    if (component->awake_) component->RunHook(&Component::OnDestroy);
  }
  object->Detach();
}

void World::Load(const std::string& scene) {
  const auto builder = scenes_.find(scene);
  // Thrown before anything is destroyed, so an unknown name leaves the old scene standing.
  if (builder == scenes_.end()) throw std::invalid_argument("there is no scene " + scene);
  for (const Ref<GameObject>& object : root_->Children()) {
    if (!object->persistent_) QueueDestroy(object);
  }
  DestroyDoomed();
  scene_ = scene;
  Instantiate({scene, builder->second}, {});
}

void World::NotifyFocus(bool focused) {
  // Every shown component hears of the focus before the first one hears of the pause.
  NotifyShown([=](Component& component) { component.OnApplicationFocus(focused); });
  NotifyShown([=](Component& component) { component.OnApplicationPause(!focused); });
}

void World::NotifyQuit() {
  NotifyShown([](Component& component) { component.OnApplicationQuit(); });
}

void World::NotifyShown(const std::function<void(Component&)>& notify) {
  for (const Ref<Component>& component : root_->GetAllInChildren<Component>()) {
    if (!component->IsShown()) continue;
    Errors::Catch(component->object_->name, [&] { notify(*component); });
  }
}

Ref<GameObject> Instantiate(const Template& recipe, Ref<GameObject> parent) {
  return World::Get().Instantiate(recipe, parent);
}

void Destroy(Ref<GameObject> object) {
  if (object) World::Get().QueueDestroy(object);
}

void Destroy(Ref<GameObject> object, Seconds delay) {
  if (!object) return;
  // The object owns the call, so the call lapses if the object is destroyed sooner, and it waits
  // while the object is held. Even a delay of 0 takes effect in a later frame.
  Scheduler::Call(*object, object, "Destroy", delay, std::nullopt, [object] { Destroy(object); });
}

void KeepAcrossScenes(Ref<GameObject> object) { World::Get().Keep(object); }

void LoadScene(std::string name) { World::Get().QueueLoad(std::move(name)); }

const std::string& CurrentScene() { return World::Get().CurrentScene(); }

Ref<GameObject> WorldRoot() { return World::Get().Root(); }

}  // namespace varnock
