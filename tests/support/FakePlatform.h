#pragma once

#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/Platform.h"
#include "platform/ServiceLog.h"
#include "support/TempFolder.h"

namespace varnock::test {

// Puts a fake in place of an installed service:  auto& java = UseFake<FakeJava>(Get().java);
template <typename Fake, typename Service>
Fake& UseFake(std::shared_ptr<Service>& slot) {
  // The slot shares ownership with nobody here, so the returned reference lasts only until
  // something else is put in the slot, unless another holder keeps the fake.
  auto fake = std::make_shared<Fake>();
  slot = fake;
  return *fake;
}

// An Android phone. It notes each call as text, such as `activity.getIntent()` or
// `android.net.Uri.parse("file://a")`. A member without an answer yields an object named after it.
class FakeJava : public platform::JavaBridge {
 public:
  // The name is all there is to an object: it stands for the object in the noted calls, as target
  // and as argument.
  struct Handle : platform::JavaHandle {
    explicit Handle(std::string objectName) : name(std::move(objectName)) {}
    std::string name;
  };

  static platform::JavaObject Object(std::string name) {
    return std::make_shared<Handle>(std::move(name));
  }

  bool IsAndroid() override { return true; }
  platform::JavaObject CurrentActivity() override { return activity; }

  platform::JavaObject activity = Object("activity");
  // By a call's whole text, or else by the member's name.
  std::map<std::string, platform::JavaValue> answers;
  // Names of the members that throw.
  std::set<std::string> failing;
  // In the order made, including those that then threw.
  std::vector<std::string> calls;

 private:
  // Writes values as they would look in source: text in quotes, objects by their name, lists in
  // brackets. Lists may nest, as every item goes through the same overloads.
  struct Text {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& text) const { return '"' + text + '"'; }
    std::string operator()(const platform::JavaObject& object) const {
      // The cast is unchecked, so any object handed to this bridge has to be a Handle, as those
      // from Object are.
      return object ? static_cast<const Handle&>(*object).name : "null";
    }
    std::string operator()(const platform::JavaValue& value) const {
      return std::visit(*this, value);
    }
    std::string operator()(std::integral auto number) const { return fmt::to_string(number); }
    template <typename T>
    std::string operator()(const std::vector<T>& items) const {
      return '[' + List(items) + ']';
    }

    template <typename T>
    std::string List(const std::vector<T>& items) const {
      std::string list;
      for (const T& item : items) list += (list.empty() ? "" : ", ") + (*this)(item);
      return list;
    }
  };

  platform::JavaValue Invoke(const Access& access) override {
    // A target given as text is a class name and stays without the quotes that Text would add.
    const std::string target =
        platform::JavaAs<std::string>(access.target).value_or(Text()(access.target));
    std::string call = target + '.' + access.member;
    // No argument list at all means no parentheses, so reading a field is noted as `activity.name`
    // and an empty call as `activity.name()`.
    if (access.arguments) call += '(' + Text().List(*access.arguments) + ')';
    calls.push_back(call);
    // A null target throws, as it would in Java. The call is already noted by then.
    if (target == "null" || failing.contains(access.member)) throw platform::JavaError(call);
    // The whole text goes first, so an answer for `prefs.getInt("a")` wins over a general one for
    // `getInt`.
    for (const std::string& key : {call, access.member}) {
      if (answers.contains(key)) return answers.at(key);
    }
    // `<init>` is a constructor, whose result takes the name of its class, so later calls on it
    // read `android.content.Intent.setType(...)` and not `<init>.setType(...)`.
    return Object(access.member == "<init>" ? target : access.member);
  }
};

class FakeDevice : public platform::Device {
 public:
  std::string Id() override { return id; }
  platform::DeviceInfo Info() override { return info; }
  void RequestAdvertisingId(std::function<void(const std::string&)> onAnswer) override {
    // Copies the id now, so changing the field before the answer arrives has no effect on it.
    platform::Post([onAnswer, answer = advertisingId] { onAnswer(answer); });
  }
  bool IsInternetReachable() override { return isReachable; }
  std::unique_ptr<platform::Ping> StartPing(const std::string& ipAddress) override {
    pinged.push_back(ipAddress);
    // Fixed when the ping starts. One started while unreachable is never done, even if
    // `isReachable` changes, which lets a test run into the caller's time limit.
    return std::make_unique<FixedPing>(isReachable);
  }
  void Vibrate() override { ++vibrations; }

  std::string id = "test-device";
  std::string advertisingId = "test-advertising-id";
  platform::DeviceInfo info{"Test Phone", "Asha's phone", "English", "Android 12", 4096, 512};
  bool isReachable = true;
  std::vector<std::string> pinged;
  int vibrations = 0;

 private:
  struct FixedPing : platform::Ping {
    explicit FixedPing(bool answers) : isAnswered(answers) {}
    bool IsDone() override { return isAnswered; }
    bool isAnswered;
  };
};

class FakeDialogs : public platform::Dialogs {
 public:
  void ShowAlert(platform::Alert alert) override { alerts.push_back(std::move(alert)); }
  void ShowProgress(const std::string&, const std::string& message) override { progress = message; }
  void HideProgress() override { progress.reset(); }
  void SetTheme(int newTheme) override { theme = newTheme; }
  void EnableImmersiveMode() override { ++immersiveCalls; }
  bool IsSmsAvailable() override { return true; }
  void ShowSmsComposer(const std::string& body) override { smsBodies.push_back(body); }

  std::vector<platform::Alert> alerts;
  // The message while progress is shown, and empty once it is hidden. The title is not kept.
  std::optional<std::string> progress;
  int theme = 0;
  int immersiveCalls = 0;
  std::vector<std::string> smsBodies;
};

class FakeShell : public platform::Shell {
 public:
  struct Shared {
    std::string subject;
    std::string text;
  };

  void OpenUrl(const std::string& address) override { opened.push_back(address); }
  void ComposeEmail(const platform::Email& email) override { emails.push_back(email); }
  void Share(const std::string& subject, const std::string& text) override {
    shares.push_back({subject, text});
  }

  std::vector<std::string> opened;
  std::vector<platform::Email> emails;
  std::vector<Shared> shares;
};

// Answers in the next Pump with the page of that address, or with a 404.
class FakeHttp : public platform::Http {
 public:
  std::shared_ptr<const platform::HttpResponse> Send(platform::HttpRequest request) override {
    // Settled while sending, so a page added after the request does not change its answer.
    platform::HttpResponse answer{.isDone = true, .status = 404, .error = "HTTP 404"};
    if (pages.contains(request.url))
      answer = {.isDone = true, .status = 200, .body = pages.at(request.url)};
    // Moved only after the lookup above, which still needs the address.
    requests.push_back(std::move(request));
    auto response = std::make_shared<platform::HttpResponse>();
    // The caller already holds this response and sees it filled in place. When silent, it stays as
    // it was created while the request is noted all the same.
    if (!isSilent) platform::Post([response, answer] { *response = answer; });
    return response;
  }

  std::map<std::string, std::string> pages;
  bool isSilent = false;
  std::vector<platform::HttpRequest> requests;
};

// What the stand-in SDKs have noted, oldest first. An empty `service` or `call` matches any.
inline std::vector<nlohmann::ordered_json> ServiceCalls(
    std::string_view service = "", std::string_view call = "",
    const std::filesystem::path& dataFolder = platform::Get().folders.data) {
  // The default folder is asked of the installed platform at each call, so a call made after the
  // platform is uninstalled has to name the folder.
  std::vector<nlohmann::ordered_json> entries;
  std::istringstream lines(ReadFile(dataFolder / platform::ServiceLog::kFileName));
  for (std::string line; std::getline(lines, line);) {
    auto entry = nlohmann::ordered_json::parse(line);
    const auto matches = [&](const char* key, std::string_view wanted) {
      // An empty filter is settled before the key is looked up, because `at` throws when an entry
      // lacks it.
      return wanted.empty() || entry.at(key).get<std::string>() == wanted;
    };
    if (matches("service", service) && matches("call", call)) entries.push_back(std::move(entry));
  }
  return entries;
}

// The names of the events that reached one service, oldest first.
inline std::vector<std::string> EventNames(std::string_view service = "Amplitude") {
  std::vector<std::string> names;
  for (const auto& entry : ServiceCalls(service, "event"))
    names.push_back(entry.at("name").get<std::string>());
  return names;
}

}  // namespace varnock::test
