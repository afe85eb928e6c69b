#pragma once

#include "app/Application.h"
#include "app/BuiltInServer.h"
#include "core/connection/Connector.h"
#include "core/connection/SignIn.h"
#include "core/profile/PlayerProfile.h"
#include "core/scene/SceneNames.h"
#include "core/scene/StartupObjects.h"
#include "support/DrivenTest.h"
#include "support/ScriptedServer.h"

namespace varnock::test {

// The whole game, as a player meets it. A game's test begins
//   Launch();  // or LaunchScripted()
//   SignIn();
//   Open(kTrickGameScene);
class GameTest : public DrivenTest {
 protected:
  // Holds nothing but the start-up objects.
  static constexpr char kEmptyScene[] = "EmptyScene";

  // Starts the game, whose first frame will load the splash. `server` overhears the built-in one.
  void Launch(Options options = {}) {
    options.dataDir = options.dataDir.value_or(folder.Path());
    options.seed = options.seed.value_or(1);
    Attach(game.emplace(std::move(options), clock).engine());
    AddEmptyScene(kEmptyScene);
    if (!game->builtInServer()) return;
    Connector::route.dialer =
        server.Dialer([this](auto link) { RealServer().Accept(std::move(link)); });
  }

  // The same with no server but `server`, which confirms logins, joins and leaves, and is otherwise
  // silent until the test has it reply.
  void LaunchScripted(Options options = {}) {
    Launch(std::move(options));
    server.confirms = true;
    Connector::route.dialer = server.Dialer();
  }

  // Signs in, in the empty scene, as a player who is past the first-run popups.
  void SignIn(const std::string& name = "Asha") {
    Open(kEmptyScene);
    PlayerProfile::PlayerName(name);
    PlayerProfile::isProfileInit(true);
    PlayerProfile::isShowedWelcomeTutorial(true);

    Connector& connector = *Connector::Instance;
    connector.connect();
    Until([&] { return connector.IsConnected(); });
    SendLogin();
    Until([&] { return connector.sfs->Myself().has_value(); });
    const auto replies = server.Replies(kSignInReply);
    if (!replies.empty()) PlayerProfile::parseSFSObject(replies.back().GetObject("profile"));
  }

  // Sits through the splash and confirms the first-run popup under that name, by real taps.
  void PassFirstRun(const std::string& name = "Asha") {
    TapWhenReady("m_PlayerInput");
    Type(name);
    Tap("avatarNickNameScript/Box/m_CloseButton");
  }

  // After Launch(): a whole first run, with the tutorial declined, up to the home screen's buttons.
  void GoHome(const std::string& name = "Asha") {
    PassFirstRun(name);
    TapWhenReady("m_NoButton");
  }

  // Loads the scene; its components have started when this returns.
  void Open(const std::string& scene) {
    LoadScene(scene);
    Step();
  }

  // Sends a reply, from either server, and runs the frame that handles it.
  void Reply(const std::optional<std::string>& room, net::Object params) {
    server.Reply(std::move(params), room);
    Step();
  }

  // Has every way out of a game end in an empty scene under the home screen's name.
  void LeaveOutHomeScreen() {
    AddEmptyScene(kMainScene);
    AddEmptyScene(kTrickHomeScene);
  }

  // Also in place of a scene of the game.
  void AddEmptyScene(const std::string& name) {
    game->engine().AddScene(name, [](Ref<GameObject> root) { AddStartupObjects(root); });
  }

  server::Server& RealServer() { return game->builtInServer()->server; }

  void TearDown() override {
    if (game) Quit();
    game.reset();
    DrivenTest::TearDown();
  }

  // Commands(600), Replies(801), Ops("leave"), Chat(...), Cut() and isUp work with either server.
  ScriptedServer server;
  std::optional<Application> game;

 private:
  static constexpr int kSignInReply = 1801;
};

}  // namespace varnock::test
