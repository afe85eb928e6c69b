#pragma once

#include <functional>
#include <memory>

#include "engine/GameObject.h"

namespace varnock {

// Makes the back key close the popup that was opened last. A scene holds one.
class AndroidBackKeyManager : public Component {
 public:
  struct BackKeyStackItem {
    Ref<GameObject> button;
    // The popup. The entry counts only while it is shown.
    Ref<GameObject> Parent;
  };

  // Set by the layer that owns the quit prompt.
  static inline std::function<void()> showQuitPrompt;

  // Does nothing when that very item is on the stack already.
  static void AddState(std::shared_ptr<const BackKeyStackItem> item);
  static void BackKeyPressed();
  // Only the home scene offers to quit.
  static void ShowQuit();

 private:
  void Update() override;
  void OnDestroy() override;
};

namespace Pellwick {

// On a popup's root: puts the popup on the back-key stack each time it is shown.
class BackKeyButtonHandler : public Component {
 public:
  // Without one, the popup's own object is pressed.
  Ref<GameObject> closeButton;

 private:
  void OnEnable() override;
};

}  // namespace Pellwick
}  // namespace varnock
