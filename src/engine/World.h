/*
 * Declares the object tree's owner together with the queues that put off changes until the frame
 * can take them. A frame goes through RunStarts, the two update passes and EndFrame, and code
 * elsewhere reaches the one running world through Get.
 */
#pragma once

#include <map>
#include <optional>

#include "engine/GameObject.h"

namespace varnock {

// Owns every object and takes their components through life. Only the engine uses it directly.
class World {
 public:
  using SceneBuilder = std::function<void(Ref<GameObject> root)>;

  World();
  ~World();
  // Throws when no world exists.
  static World& Get();

  Ref<GameObject> Root() const { return root_.get(); }
  Ref<GameObject> Instantiate(const Template& recipe, Ref<GameObject> parent);
  void Keep(Ref<GameObject> object);

  void AddScene(std::string name, SceneBuilder builder);
  const std::string& CurrentScene() const { return scene_; }

  void QueueStart(Ref<Component> component) { unstarted_.push_back(component); }
  // The object stays usable until the end of the frame.
  void QueueDestroy(Ref<GameObject> object) { doomed_.push_back(object); }
  // Only the last scene asked for in a frame is loaded.
  void QueueLoad(std::string scene) { nextScene_ = std::move(scene); }

  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  // Carries out the frame's destructions and its scene load.
  void EndFrame();

  void NotifyFocus(bool focused);
  void NotifyQuit();

 private:
  // `wanted` is the component's flag for this hook; once it is off, the component leaves the list.
  void RunPerFrame(std::vector<Ref<Component>>& components, void (Component::*hook)(),
                   bool Component::*wanted);
  void NotifyShown(const std::function<void(Component&)>& notify);
  void DestroyDoomed();
  void DestroyNow(Ref<GameObject> object);
  void Load(const std::string& scene);

  std::unique_ptr<GameObject> root_;
  std::map<std::string, SceneBuilder> scenes_;
  std::string scene_;
  std::optional<std::string> nextScene_;
  // A component moves from the first list into both others when it starts.
  std::vector<Ref<Component>> unstarted_, updated_, lateUpdated_;
  std::vector<Ref<GameObject>> doomed_;
};

}  // namespace varnock
