#pragma once

#include <functional>
#include <string>
#include <vector>

namespace varnock::platform {

struct Alert {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;  // the positive one, then the negative one if there is one
  std::function<void(const std::string& button)> onClick;
};

// The system's own dialogs. None of them blocks. This layer cannot draw, so the base shows nothing
// and the application installs a form that the engine draws.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  virtual void ShowAlert(Alert /*alert*/) {}
  virtual void ShowProgress(const std::string& /*title*/, const std::string& /*message*/) {}
  virtual void HideProgress() {}

  // These have a meaning on a phone only.
  virtual void SetTheme(int /*theme*/) {}
  virtual void EnableImmersiveMode() {}
  virtual bool IsSmsAvailable() { return false; }
  virtual void ShowSmsComposer(const std::string& /*body*/) {}
};

}  // namespace varnock::platform
