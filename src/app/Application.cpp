/*
 * Builds the windowless game in a fixed order: folders and their lock, platform services, the
 * save, fonts, then the engine with its scenes, and last the splash. Much of this is process-wide
 * state, such as the installed services and `Connector::route`, which the destructor takes down
 * again once the engine is gone. A window is attached afterwards, by setting `wake` and replacing
 * callbacks of the shell.
 */
#include "app/Application.h"

#include <fmt/core.h>

#include "app/BuiltInServer.h"
#include "app/Scenes.h"
#include "core/connection/Connector.h"
#include "core/scene/SceneNames.h"
#include "core/startup/GameManager.h"
#include "engine/Atlas.h"
#include "engine/Audio.h"
#include "engine/Fonts.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Speakers.h"
#include "engine/Window.h"
#include "engine/ui/SystemDialogs.h"
#include "foundation/constants/GameProduct.h"
#include "foundation/storage/LocalStorage.h"
#include "home/menu/MainMenuScript.h"
#include "platform/Platform.h"
#include "trickgame/scene/Prompts.h"

namespace varnock {
namespace {

std::optional<std::string> SceneOfGame(std::string_view game) {
  if (game == "three-card") return kThreeCardScene;
  if (game == "war") return kWarScene;
  if (game == "clash") return kClashScene;
  return std::nullopt;
}

}  // namespace

Application::Application(Options options, std::shared_ptr<platform::Clock> clock)
    : options_(std::move(options)) {
  const std::optional<ServerAddress>& server = options_.server;
  std::optional<std::string> serverName;
  // The port is always part of the name, so `host` and `host:9933` both become "host:9933".
  if (server) serverName = fmt::format("{}:{}", server->host, server->port);
  const platform::Folders folders = platform::ResolveFolders(options_.dataDir, serverName);
  // Held before the save below is opened, and kept for the life of the object.
  lock_.emplace(folders.data);

  platform::Services services = platform::Desktop(
      folders, std::move(clock), !server || platform::IsLoopbackHost(server->host));
  services.dialogs = std::make_shared<ui::SystemDialogs>();
  services.shell->showNotice = ui::ShowNotice;
  platform::Install(std::move(services));
  // A save that cannot be read stops the game here, with its name and why, before anything could
  // take its place.
  LocalStorage::Instance();
  LocalStorage::GetLocalStorage(kGameProductName);
  Fonts::Require();
  Atlas::KeepRasterisedIn(folders.cache / "pictures");

  // Comes before `RouteToServer`, because the built-in server draws its own seed from this
  // generator.
  if (options_.seed) Random::Seed(*options_.seed);
  Screen::Resize(options_.size);
  engine_.emplace();
  RouteToServer();
  GameManager::exitScreenTemplate = QuitPromptTemplate();
  MainMenuScript::sceneAfterSignIn = SceneOfGame(options_.game);
  AddScenes(*engine_);
  LoadScene("SplashScene");
}

Application::~Application() {
  // Goes first, so that whatever the engine still owns can use the route and the services while it
  // is destroyed.
  engine_.reset();
  Connector::route = {};
  platform::Uninstall();
}

void Application::RouteToServer() {
  if (options_.server) {
    // The lambda looks at `wake` when it is called, so a `wake` set after construction still takes
    // effect.
    Connector::route = {
        .host = options_.server->host, .port = options_.server->port, .wake = [this] {
          if (wake) wake();
        }};
    return;
  }
  builtInServer_ = GameObject::Create("BuiltInServer")->Add<BuiltInServer>();
  Connector::route = {.dialer = builtInServer_->server.Dialer()};
}

void OpenWindowFor(Application& game, std::unique_ptr<Window>& window) {
  window = Window::Open("Varnock", "AppIcon");
  AudioSource::UseSpeakers(OpenSpeakers());
  game.wake = [&window] { window->Wake(); };
  platform::Shell& shell = *platform::Get().shell;
  shell.openUrl = [&window](const std::string& url) { return window->OpenUrl(url); };
  shell.copyToClipboard = [&window](const std::string& text) { window->SetClipboard(text); };
}

}  // namespace varnock
