#pragma once

#include <memory>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/Http.h"
#include "platform/JavaBridge.h"
#include "platform/MainThread.h"
#include "platform/Sdks.h"
#include "platform/SettingsFile.h"
#include "platform/Shell.h"

namespace varnock::platform {

// The outside world as the game sees it. Any member may be replaced at any time, so look one up at
// each use instead of keeping it.
struct Services {
  Folders folders;
  SettingsFile settings;
  std::shared_ptr<Clock> clock;
  std::shared_ptr<Device> device;
  std::shared_ptr<Http> http;
  std::shared_ptr<Dialogs> dialogs;
  std::shared_ptr<Shell> shell;
  std::shared_ptr<JavaBridge> java;
  std::shared_ptr<AnalyticsSdk> analytics;
  std::shared_ptr<SocialSdk> social;
  std::shared_ptr<AttributionSdk> attribution;
  std::shared_ptr<PushSdk> push;
};

// `isServerLocal` is true for the built-in server and for one on a loopback address. Throws one
// line when a settings file does not parse.
Services Desktop(const Folders& folders, std::shared_ptr<Clock> clock, bool isServerLocal = true);

// Ends the services installed before, with their requests and pending callbacks.
void Install(Services services);
void Uninstall();

// Throws when none are installed.
Services& Get();

inline const std::string& Setting(std::string_view key) { return Get().settings.Get(key); }

}  // namespace varnock::platform
