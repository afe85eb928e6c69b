#pragma once

#include "engine/Audio.h"
#include "engine/GameObject.h"

namespace varnock {

using ClickHandler = std::function<void(Ref<GameObject> go)>;
using PressHandler = std::function<void(Ref<GameObject> go, bool down)>;

// Hears of the touches that reach its object's collider.
class EventListener : public Component {
 public:
  ClickHandler onClick;
  PressHandler onPress;
};

// Makes `handler` the object's one click listener.
void OnClick(Ref<GameObject> object, ClickHandler handler);
void OnPress(Ref<GameObject> object, PressHandler handler);

// Sinks while it is pressed, and runs the actions that its scene gave it when clicked.
class PushButton : public Component {
 public:
  std::vector<std::function<void()>> onClick;

  void Sink(bool down);

 private:
  void OnDisable() override { Sink(false); }
};

// Sounds a clip when its object is touched.
class ClickSound : public Component {
 public:
  enum class Trigger { Click, Press, Release };

  AudioClip clip;
  Trigger trigger = Trigger::Click;
  // Asked before a touch is sounded. The layer that has the sound setting sets it.
  static inline std::function<bool()> isAllowed;

  // Plays whatever the setting.
  void Play();
  void Touched(Trigger how);
};

// Tell the object's components, as a finger does. An absent object is left alone.
void SendPress(Ref<GameObject> object, bool down);
void SendClick(Ref<GameObject> object);

}  // namespace varnock
