#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"

namespace varnock {

class World;

// The running engine: one to a process, made after the platform is installed.
class Engine {
 public:
  Engine();
  ~Engine();

  // The builder furnishes the scene's root, which is whole before its first Awake.
  void AddScene(std::string name, std::function<void(Ref<GameObject> root)> builder);

  // One frame: input, Start, Update, routines and delayed calls, contacts, the destructions and
  // the scene load that were asked for, and LateUpdate.
  void Step();
  // Whether the game has quit. Its components have been told by then.
  bool Finished() const { return finished_; }

  // Ends the game after this frame.
  static void Quit();

 private:
  std::unique_ptr<World> world_;
  bool finished_ = false;
};

}  // namespace varnock
