#pragma once

#include <functional>
#include <string>

namespace varnock::platform {

struct Email {
  std::string to;
  std::string subject;
  std::string body;
  bool isHtml = false;
};

// Hands things over to the user's other programs.
class Shell {
 public:
  virtual ~Shell() = default;

  // Refuses anything but an http or https address.
  virtual void OpenUrl(const std::string& address);
  virtual void ComposeEmail(const Email& email);
  // The share sheet: the text goes to the clipboard, and a notice says so.
  virtual void Share(const std::string& subject, const std::string& text);

  // The raw actions, which need a window and so are set by the application.
  std::function<bool(const std::string& url)> openUrl;  // false when nothing could open it
  std::function<void(const std::string& text)> copyToClipboard;
  std::function<void(const std::string& text)> showNotice;

 private:
  void OpenOrCopy(const std::string& url, const std::string& textToCopy);
  void Copy(const std::string& text, const std::string& notice);
};

}  // namespace varnock::platform
