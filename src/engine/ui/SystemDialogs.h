#pragma once

#include "engine/GameObject.h"
#include "platform/Dialogs.h"

namespace varnock::ui {

// What a phone's own system would draw, above every scene and across scene loads.
class SystemDialogs : public platform::Dialogs {
 public:
  void ShowAlert(platform::Alert alert) override;
  void ShowProgress(const std::string& title, const std::string& message) override;
  void HideProgress() override;

 private:
  Ref<GameObject> progress_;
};

// A line that shows for a moment and takes no touches.
void ShowNotice(const std::string& text);

}  // namespace varnock::ui
