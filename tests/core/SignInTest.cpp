/*
 * Signs in through the real connector, once over the built-in link and once over TCP to a server
 * in a child process. Each test starts both sides, connects, and waits for the events that the
 * connector reports; a successful connection sends the login by itself. Accounts outlive a
 * restart, so the tests can stop everything and sign in again with the saved token.
 */
#include <csignal>

#include "net/Tcp.h"
#include "platform/Platform.h"
#include "support/ChildProcess.h"
#include "support/GameTest.h"

namespace varnock::test {
namespace {

using namespace Constant::LOCAL_EVENTS;

// A generous upper limit: the TCP runs wait on a real process in real time.
constexpr Seconds kRealPatience = 30;

enum class Route { BuiltIn, Tcp };

// The whole way from the connector to the accounts, over each kind of link.
class SignInTest : public GameTest, public testing::WithParamInterface<Route> {
 protected:
  void StartGameAndServer() {
    if (GetParam() == Route::Tcp) {
      // Port 0 lets the system pick a free port. The server's first line ends with it, so a line
      // ending in ":40123" gives 40123.
      process.emplace("varnock-server",
                      std::vector<std::string>{"--port", "0", "--data-dir", serverFolder.Path()});
      const std::string ready = process->ReadLine().value();
      Launch({.server = ServerAddress{"127.0.0.1", std::stoi(ready.substr(ready.rfind(':') + 1))}});
      // The other process lives in real time, so the game has to use the system clock as well.
      platform::Get().clock = std::make_shared<platform::SystemClock>();
    } else {
      Launch();
    }
    Open(kEmptyScene);
    Connector::Instance->AddActionListener("HOME", ON_CONNECTION_SUCCESS,
                                           [](const auto&) { SendLogin(); });
  }

  void StopGameAndServer() {
    Quit();
    game.reset();
    if (!process) return;
    // The game is gone by now, so the server ends without a client, and exit code 0 shows that it
    // stopped in order instead of being killed.
    process->Signal(SIGTERM);
    EXPECT_EQ(process->Wait(), 0);
  }

  // Waits for the next event of that name.
  net::Event Await(const char* name) {
    std::optional<net::Event> heard;
    // Only events dispatched after this point are heard, so call Await straight after the action
    // that causes them. The listener refers to a local variable and is removed before the function
    // returns.
    Connector::Instance->AddActionListener("TEST", name, [&](const auto& event) { heard = event; });
    Until([&] { return heard.has_value(); }, kRealPatience);
    Connector::Instance->removeAllEventListeners("TEST");
    return *heard;
  }

  void TakeProfile(int action) {
    const net::Object reply = Await(ON_ROOM_EXTENSION_RESPONSE).params;
    EXPECT_EQ(reply.GetInt("action"), action);
    PlayerProfile::parseSFSObject(reply.GetObject("profile"));
  }

  void Connect() {
    Connector::Instance->connect();
    TakeProfile(1801);
  }

  TempFolder serverFolder;
  // Empty for the built-in link. Declared after the folder so that it is destroyed first, before
  // the folder it writes to.
  std::optional<ChildProcess> process;
};

TEST_P(SignInTest, TheTokenFindsTheAccountAfterARestart) {
  StartGameAndServer();
  Connect();
  const std::string id = PlayerProfile::PlayerId();
  PlayerProfile::PlayerName("Asha");
  PlayerProfile::updateRemoteName();
  TakeProfile(1803);
  StopGameAndServer();

  StartGameAndServer();
  // Changes only the local name, so finding "Asha" afterwards proves that the profile came from
  // the server.
  PlayerProfile::PlayerName("Forgotten");
  Connect();
  EXPECT_EQ(PlayerProfile::PlayerName(), "Asha");
  EXPECT_EQ(PlayerProfile::PlayerId(), id);
}

TEST_P(SignInTest, AWrongKeyIsRefused) {
  StartGameAndServer();
  platform::Get().settings.Set("apiKey", "wrong");
  Connector::Instance->connect();
  EXPECT_FALSE(Await(ON_LOGIN_FAILED).errorMessage.empty());
  EXPECT_FALSE(Connector::Instance->sfs->Myself());
}

TEST_P(SignInTest, AServerThatFallsSilentIsALostConnection) {
  using namespace std::chrono_literals;
  StartGameAndServer();
  // Has to be set before connecting, since the dialer makes the new link. Two seconds of silence
  // stay well within the waiting limit.
  if (process) Connector::route.dialer = net::TcpDialer({.ping = 100ms, .silence = 2s});
  Connect();

  // The in-memory link has no pings: its peer is silent only by being gone.
  if (process) {
    // Freezes the process without closing its socket, so nothing but the missing answers can
    // reveal the loss.
    process->Signal(SIGSTOP);
  } else {
    server.Cut();
  }
  Await(ON_CONNECTION_LOST);
  EXPECT_FALSE(Connector::Instance->IsConnected());
}

INSTANTIATE_TEST_SUITE_P(EachLink, SignInTest, testing::Values(Route::BuiltIn, Route::Tcp),
                         [](const auto& each) {
                           return each.param == Route::Tcp ? "Tcp" : "BuiltIn";
                         });

}  // namespace
}  // namespace varnock::test
