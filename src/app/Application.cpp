#include "app/Application.h"

#include <fmt/core.h>

#include "app/Scenes.h"
#include "engine/Fonts.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/ui/SystemDialogs.h"
#include "platform/Platform.h"

namespace varnock {

Application::Application(Options options, std::shared_ptr<platform::Clock> clock)
    : options_(std::move(options)) {
  const std::optional<ServerAddress>& server = options_.server;
  std::optional<std::string> serverName;
  if (server) serverName = fmt::format("{}:{}", server->host, server->port);
  const platform::Folders folders = platform::ResolveFolders(options_.dataDir, serverName);
  lock_.emplace(folders.data);

  platform::Services services = platform::Desktop(
      folders, std::move(clock), !server || platform::IsLoopbackHost(server->host));
  services.dialogs = std::make_shared<ui::SystemDialogs>();
  services.shell->showNotice = ui::ShowNotice;
  platform::Install(std::move(services));
  Fonts::Require();

  if (options_.seed) Random::Seed(*options_.seed);
  Screen::Resize(options_.size);
  engine_.emplace();
  AddScenes(*engine_);
  LoadScene("SplashScene");
}

Application::~Application() {
  engine_.reset();
  platform::Uninstall();
}

}  // namespace varnock
