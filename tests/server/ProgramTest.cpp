#include <gmock/gmock.h>

#include <asio.hpp>
#include <csignal>
#include <deque>
#include <functional>
#include <thread>

#include "platform/Files.h"
#include "platform/SettingsFile.h"
#include "server/Accounts.h"
#include "support/ChildProcess.h"
#include "support/ServerRig.h"
#include "support/TempFolder.h"

namespace varnock::test {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

TEST(ServerProgram, SaysWhereItListensRefusesATakenPortAndEndsCleanlyOnSigterm) {
  const TempFolder folder;
  ChildProcess server("varnock-server", {"--port", "0", "--data-dir", folder.Path()});
  const std::string banner = server.ReadLine().value();
  ASSERT_THAT(banner, testing::MatchesRegex(R"(listening on 127\.0\.0\.1:[1-9][0-9]*)"));

  const std::string port = banner.substr(banner.rfind(':') + 1);
  EXPECT_EQ(ChildProcess("varnock-server", {"--port", port, "--data-dir", folder.Path()}).Wait(),
            1);

  server.Signal(SIGTERM);
  EXPECT_EQ(server.Wait(), 0);
}

tcp::endpoint ServerAt(int port) {
  return {asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)};
}

void OpenFrom(tcp::socket& socket, const std::string& address) {
  socket.open(tcp::v4());
  // The port is picked on connecting, so that it need not be free for every address.
  socket.set_option(
      asio::detail::socket_option::boolean<IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT>(true));
  socket.bind({asio::ip::make_address(address), 0});
}

// Reads the server's lines until one says that the connection has signed in, and then tells
// `done` true; false once the connection is closed.
void AwaitLogin(tcp::socket& socket, asio::streambuf& input, std::function<void(bool)> done) {
  asio::async_read_until(
      socket, input, '\n',
      [&socket, &input, done = std::move(done)](asio::error_code error, std::size_t size) {
        if (error) return done(false);
        const auto arrived = input.data();
        const auto begin = asio::buffers_begin(arrived);
        const std::string line(begin, begin + std::ptrdiff_t(size) - 1);
        input.consume(size);
        if (net::Decode(line).FindString("event") == "login") return done(true);
        AwaitLogin(socket, input, done);
      });
}

// Players who all connect at once, each sending its login as soon as it has connected, as players
// behind one router do when they reconnect together, or a load test from one machine. It stops
// once each has signed in or been closed.
class Crowd {
 public:
  // Of `count` players, connecting from `addresses` in turn.
  Crowd(int port, const net::Object& keys, int count,
        const std::vector<std::string>& addresses = {"127.0.0.1"})
      : port_(port) {
    const std::string login =
        net::Encode(LoginMessage(net::Object(keys).Put("username", "Crowd"))) + '\n';
    for (int player = 0; player < count; ++player) {
      players_.emplace_back(io_, addresses.at(player % addresses.size()), login);
    }
  }

  // How many sign in.
  int SignIns() {
    for (Player& player : players_) Connect(player);
    asio::steady_timer patience(io_, kPatience);
    patience.async_wait([this](asio::error_code) { io_.stop(); });
    io_.run();
    return signedIn_;
  }

 private:
  static constexpr auto kPatience = 60s;

  struct Player {
    Player(asio::io_context& io, const std::string& address, std::string login)
        : socket(io), login(std::move(login)) {
      OpenFrom(socket, address);
    }
    tcp::socket socket;
    std::string login;
    asio::streambuf input;
  };

  void Connect(Player& player) {
    player.socket.async_connect(ServerAt(port_), [this, &player](asio::error_code error) {
      if (error) return Settle(false);
      asio::async_write(player.socket, asio::buffer(player.login),
                        [](asio::error_code, std::size_t) {});
      AwaitLogin(player.socket, player.input, [this](bool signedIn) { Settle(signedIn); });
    });
  }

  void Settle(bool signedIn) {
    if (signedIn) {
      ++signedIn_;
    } else {
      ++closed_;
    }
    if (signedIn_ + closed_ == static_cast<int>(players_.size())) io_.stop();
  }

  const int port_;
  asio::io_context io_;
  std::deque<Player> players_;
  int signedIn_ = 0;
  int closed_ = 0;
};

// A varnock-server of its own, on a free port, as players meet it.
class ServerProgramOnPort : public testing::Test {
 protected:
  static int PortOf(const std::string& banner) {
    return std::stoi(banner.substr(banner.rfind(':') + 1));
  }

  // With `openFiles`, as on a host that lets it open no more files than that.
  explicit ServerProgramOnPort(std::optional<std::size_t> openFiles = std::nullopt)
      : server("varnock-server", {"--port", "0", "--data-dir", folder.Path()}, openFiles) {}

  TempFolder folder;
  ChildProcess server;
  const int port = PortOf(server.ReadLine().value());
  const platform::SettingsFile settings = platform::SettingsFile::Load(folder.Path());
  const net::Object keys{{"appId", settings.Get("appId")}, {"apiKey", settings.Get("apiKey")}};
};

TEST_F(ServerProgramOnPort, ANewcomerAfterAQuietSpellLongerThanTheSignInTimeSignsIn) {
  // The program keeps real time, so only a real quiet spell, a little longer than the 10 s in
  // which a connection must sign in, can show that the next one is given its own 10 s.
  std::this_thread::sleep_for(10.5s);
  EXPECT_EQ(Crowd(port, keys, 1).SignIns(), 1);
}

// Well past the 2,000 strangers that one address may have, and the 5,000 of a server that may open
// 20,000 files. Unoptimised, the server takes some five times longer over each login, and must
// still serve every one within its 10 s.
#ifdef NDEBUG
constexpr int kCrowd = 6000;
#else
constexpr int kCrowd = 3000;
#endif

TEST_F(ServerProgramOnPort, ACrowdThatConnectsAtOnceAllSignsInFromOneAddressOrFromEight) {
  ASSERT_GE(platform::AllowManyOpenFiles(), kCrowd + 100);
  const std::vector<std::string> one{"127.0.0.1"};
  std::vector<std::string> eight;
  for (int address = 1; address <= 8; ++address)
    eight.push_back("127.0.0." + std::to_string(address));
  for (const auto& addresses : {one, eight}) {
    EXPECT_EQ(Crowd(port, keys, kCrowd, addresses).SignIns(), kCrowd) << addresses.size();
  }
}

// On a host that lets it open 256 files, of which 128 may wait to sign in at once.
class ServerProgramWithFewFiles : public ServerProgramOnPort {
 protected:
  static constexpr int kOpenFiles = 256;
  static constexpr int kMayWait = kOpenFiles / 2;
  ServerProgramWithFewFiles() : ServerProgramOnPort(kOpenFiles) {}

  int FilesOpen() const {
    const std::filesystem::directory_iterator files("/proc/" + std::to_string(server.Pid()) +
                                                    "/fd");
    return static_cast<int>(std::distance(begin(files), end(files)));
  }
};

// The server takes a burst of connections in faster than their logins come.
TEST_F(ServerProgramWithFewFiles, ACrowdOfMoreThanMayWaitAtOnceAllSignsIn) {
  constexpr int kCrowd = 200;
  static_assert(kCrowd > kMayWait && kCrowd < kOpenFiles - 32);
  EXPECT_EQ(Crowd(port, keys, kCrowd).SignIns(), kCrowd);
}

// Silent connections from eight addresses, as fast as this machine makes them: one that the server
// closes is made again at once, and some hundreds are on their way all along.
class Flood {
 public:
  static constexpr int kAddresses = 8, kOnTheirWay = 512;

  Flood(asio::io_context& io, int port, std::function<void()> onClosed)
      : port_(port), onClosed_(std::move(onClosed)) {
    for (int count = 0; count < kOnTheirWay; ++count) Connect(sockets_.emplace_back(io));
  }

 private:
  void Connect(tcp::socket& socket) {
    asio::error_code ignored;
    socket.close(ignored);
    OpenFrom(socket, "127.0.0." + std::to_string(2 + made_++ % kAddresses));
    socket.async_connect(ServerAt(port_), [this, &socket](asio::error_code error) {
      if (error) return Connect(socket);
      socket.async_read_some(asio::buffer(unread_), [this, &socket](asio::error_code, size_t) {
        onClosed_();
        Connect(socket);
      });
    });
  }

  const int port_;
  const std::function<void()> onClosed_;
  std::deque<tcp::socket> sockets_;
  int made_ = 0;
  char unread_[64];
};

// Each from an address of its own, behind a slow or lossy link: its login comes a while after it
// has connected.
TEST_F(ServerProgramWithFewFiles, PlayersFromElsewhereSignInThroughAFloodOfSilentConnections) {
  asio::io_context io;
  struct Player {
    std::chrono::milliseconds delay;
    std::string address;
    std::optional<tcp::socket> socket{};
    std::optional<asio::steady_timer> timer{};
    asio::streambuf input{};
    std::optional<bool> signedIn{};
  };
  std::deque<Player> players;
  players.emplace_back(20ms, "127.0.0.21");
  players.emplace_back(300ms, "127.0.0.22");
  players.emplace_back(1000ms, "127.0.0.23");
  const std::string login =
      net::Encode(LoginMessage(net::Object(keys).Put("username", "Late"))) + '\n';
  const int filesOfItsOwn = FilesOpen();
  int mostFilesOpen = 0;

  const auto settle = [&](Player& player, bool signedIn) {
    player.signedIn = signedIn;
    if (std::ranges::all_of(players, [](const Player& each) { return each.signedIn.has_value(); }))
      io.stop();
  };
  const auto connect = [&](Player& player) {
    OpenFrom(player.socket.emplace(io), player.address);
    player.socket->async_connect(ServerAt(port), [&](asio::error_code error) {
      if (error) return settle(player, false);
      AwaitLogin(*player.socket, player.input, [&](bool signedIn) { settle(player, signedIn); });
      player.timer.emplace(io, player.delay).async_wait([&](asio::error_code) {
        asio::async_write(*player.socket, asio::buffer(login),
                          [](asio::error_code, std::size_t) {});
      });
    });
  };
  // Once the flood has filled the server, and it has begun to close some.
  int closed = 0;
  Flood flood(io, port, [&] {
    mostFilesOpen = std::max(mostFilesOpen, FilesOpen());
    if (++closed == kMayWait) std::ranges::for_each(players, connect);
  });
  asio::steady_timer patience(io, 60s);
  patience.async_wait([&](asio::error_code) { io.stop(); });
  io.run();

  for (const Player& player : players) {
    EXPECT_EQ(player.signedIn, true) << player.delay.count() << " ms";
  }
  // One more may have come in, to make room for.
  EXPECT_LE(mostFilesOpen, filesOfItsOwn + kMayWait + static_cast<int>(players.size()) + 1);
}

// A connection that logs in and out in one write, and then again every 0.2 s with the token that it
// was given, so that it seems to have just come, again and again. It reads and forgets the rest.
class Cycler {
 public:
  Cycler(asio::io_context& io, int port, const net::Object& keys, std::function<void()> onCycling)
      : socket_(io), timer_(io), keys_(keys), onCycling_(std::move(onCycling)) {
    OpenFrom(socket_, "127.0.0.1");
    socket_.async_connect(ServerAt(port), [this](asio::error_code error) {
      if (error) return Stop();
      first_ = CycleWith(net::Object(keys_).Put("username", "Cycler"));
      asio::async_write(socket_, asio::buffer(first_), [](asio::error_code, std::size_t) {});
      Read();
    });
  }

 private:
  static constexpr int kCyclesBeforeTold = 3;

  static std::string CycleWith(net::Object params) {
    return net::Encode(LoginMessage(std::move(params))) + '\n' +
           net::Encode(net::Object{{"op", "logout"}}) + '\n';
  }

  void Read() {
    asio::async_read_until(socket_, input_, '\n', [this](asio::error_code error, std::size_t size) {
      if (error) return Stop();
      const auto arrived = input_.data();
      const auto begin = asio::buffers_begin(arrived);
      const net::Object line = net::Decode(std::string(begin, begin + std::ptrdiff_t(size) - 1));
      input_.consume(size);
      if (cycle_.empty() && line.FindString("event") == "response" &&
          line.GetObject("params").FindInt("action") == server::action::kSignedIn) {
        const std::string token = line.GetObject("params").GetObject("profile").GetString("token");
        cycle_ = CycleWith(net::Object(keys_).Put("utoken", token));
        Cycle();
      }
      Read();
    });
  }

  void Cycle() {
    timer_.expires_after(200ms);
    timer_.async_wait([this](asio::error_code error) {
      if (error || stopped_) return;
      if (!isWriting_) {
        isWriting_ = true;
        asio::async_write(socket_, asio::buffer(cycle_),
                          [this](asio::error_code, std::size_t) { isWriting_ = false; });
      }
      if (++cycles_ == kCyclesBeforeTold) onCycling_();
      Cycle();
    });
  }

  // Closed before it has cycled, it tells all the same.
  void Stop() {
    if (std::exchange(stopped_, true)) return;
    timer_.cancel();
    if (cycles_ < kCyclesBeforeTold) onCycling_();
  }

  tcp::socket socket_;
  asio::steady_timer timer_;
  const net::Object keys_;
  const std::function<void()> onCycling_;
  std::string first_;
  std::string cycle_;
  asio::streambuf input_;
  int cycles_ = 0;
  bool isWriting_ = false;
  bool stopped_ = false;
};

// As many as may wait to sign in, and none ever waits long since its logout: players who come after
// them, from the same address, still sign in.
TEST_F(ServerProgramWithFewFiles, ConnectionsThatLogInAndOutAgainAndAgainKeepNoPlayerOut) {
  constexpr int kPlayers = 5;
  asio::io_context io;
  struct Player {
    std::optional<tcp::socket> socket{};
    std::optional<asio::steady_timer> timer{};
    asio::streambuf input{};
    std::optional<bool> signedIn{};
  };
  std::deque<Player> players(kPlayers);
  const std::string login =
      net::Encode(LoginMessage(net::Object(keys).Put("username", "Player"))) + '\n';
  const auto settle = [&](Player& player, bool signedIn) {
    player.signedIn = signedIn;
    if (std::ranges::all_of(players, [](const Player& each) { return each.signedIn.has_value(); }))
      io.stop();
  };
  const auto connect = [&](Player& player) {
    OpenFrom(player.socket.emplace(io), "127.0.0.1");
    player.socket->async_connect(ServerAt(port), [&](asio::error_code error) {
      if (error) return settle(player, false);
      asio::async_write(*player.socket, asio::buffer(login), [](asio::error_code, std::size_t) {});
      AwaitLogin(*player.socket, player.input, [&](bool signedIn) { settle(player, signedIn); });
    });
  };
  // Once every one has cycled a few times, a player every 0.5 s.
  int cycling = 0;
  std::deque<Cycler> cyclers;
  for (int count = 0; count < kMayWait; ++count) {
    cyclers.emplace_back(io, port, keys, [&] {
      if (++cycling < kMayWait) return;
      for (int player = 0; player < kPlayers; ++player) {
        players[player].timer.emplace(io, player * 500ms).async_wait([&, player](asio::error_code) {
          connect(players[player]);
        });
      }
    });
  }
  // Held out, players would wait in the system's queue for good.
  asio::steady_timer patience(io, 60s);
  patience.async_wait([&](asio::error_code) { io.stop(); });
  io.run();

  EXPECT_EQ(cycling, kMayWait);
  for (int player = 0; player < kPlayers; ++player) {
    EXPECT_EQ(players[player].signedIn, true) << "player " << player << "; none: left in the queue";
  }
}

// A client on a connection of its own that writes lines as they come. Reading waits for the
// server, which closes a connection that hears nothing for 10 s.
class RawClient {
 public:
  explicit RawClient(int port) { socket_.connect(ServerAt(port)); }

  void Send(const std::string& line) { asio::write(socket_, asio::buffer(line + '\n')); }
  void Send(const net::Object& message) { Send(net::Encode(message)); }

  // Sends the login line, and returns the account that it signs in once the sign-in reply has
  // come.
  int SignIn(const std::string& login) {
    Send(login);
    int id = 0;
    for (;;) {
      const net::Object line = Next();
      if (line.FindString("event") == "login") id = line.GetInt("user");
      if (IsReply(line, server::action::kSignedIn)) return id;
    }
  }

  // Joins the trick room and sits at a table with that lid, once seated.
  void Sit(int lid) {
    Send({{"op", "join"}, {"room", server::kTrickRoom}});
    Send({{"op", "request"},
          {"name", "client_cmd"},
          {"room", server::kTrickRoom},
          {"params",
           net::Object{{"cmd", server::command::kReady}, {"data", net::Object{{"lid", lid}}}}}});
    while (!IsReply(Next(), server::action::kPlayerJoined)) {
    }
  }

  // The next line with that "event".
  net::Object Await(std::string_view event) {
    for (;;) {
      net::Object line = Next();
      if (line.FindString("event") == event) return line;
    }
  }

 private:
  static bool IsReply(const net::Object& line, int action) {
    const net::Object* params = line.FindObject("params");
    return line.FindString("event") == "response" && params && params->FindInt("action") == action;
  }

  net::Object Next() {
    const std::size_t size = asio::read_until(socket_, asio::dynamic_buffer(input_), '\n');
    net::Object line = net::Decode(std::string_view(input_).substr(0, size - 1));
    input_.erase(0, size);
    return line;
  }

  asio::io_context io_;
  tcp::socket socket_{io_};
  std::string input_;
};

TEST_F(ServerProgramOnPort, ANewGuestsNameIsStoredWithoutWhatShowsNothingAtItsEnds) {
  const struct {
    const char* username;
    const char* stored;  // None for "Player" and the number.
  } cases[] = {
      {"\u00a0\u00a0\u00a0", nullptr},
      {"\u200b\u00a0Zara\u00a0\u3000", "Zara"},
      {"Zo\u00a0\u00eb", "Zo\u00a0ë"},
      // What Unicode says draws nothing, and marks with nothing under them.
      {"\u180e\u180e\u180e", nullptr},
      {"\u034f\u034f\u034f", nullptr},
      {"\ufe0f\ufe0f\ufe0f", nullptr},
      {"\u061c\u061c\u061c", nullptr},
      {"\u17b4\u17b4\u17b4", nullptr},
      {"\U0001d173\U0001d173\U0001d173", nullptr},
      {"\U000e0041\U000e0042\U000e0043", nullptr},
      {"\u0301\u0301\u0301", nullptr},
      // A mark stays with the letter under it, and 20 code points are cut only where a
      // character ends.
      {"\u034f\u0301Jose\u0301\u180e", "Jose\u0301"},
      {"Abcdefghijklmnopq\U0001f1eb\U0001f1f7", "Abcdefghijklmnopq\U0001f1eb\U0001f1f7"},
      {"Abcdefghijklmnopqrs\U0001f1eb\U0001f1f7", "Abcdefghijklmnopqrs"},
      {"Abcdefghijklmnopq\U0001f468\u200d\U0001f469\u200d\U0001f467", "Abcdefghijklmnopq"}};
  std::vector<int> ids;
  for (const auto& name : cases) {
    ids.push_back(RawClient(port).SignIn(
        net::Encode(LoginMessage(net::Object(keys).Put("username", name.username)))));
  }
  server.Signal(SIGTERM);
  ASSERT_EQ(server.Wait(), 0);
  server::Accounts stored(folder.Path());
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const std::string expected =
        cases[i].stored ? cases[i].stored : "Player" + std::to_string(ids[i]);
    EXPECT_EQ(stored.Get(ids[i]).name, expected) << "case " << i;
  }
}

TEST_F(ServerProgramOnPort, ATablemateGetsNoChatLineThatShowsNothingNorOneCutInsideACharacter) {
  RawClient sender(port), tablemate(port);
  sender.SignIn(net::Encode(LoginMessage(net::Object(keys).Put("username", "Sender"))));
  tablemate.SignIn(net::Encode(LoginMessage(net::Object(keys).Put("username", "Mate"))));
  sender.Sit(1);
  tablemate.Sit(2);

  std::string marks;
  for (int mark = 0; mark < 50; ++mark) marks += "\u0301";
  sender.Send({{"op", "message"}, {"message", "\u200b\u200b\u200b"}});
  sender.Send({{"op", "request"},
               {"name", "client_cmd"},
               {"room", server::kTrickRoom},
               {"params", net::Object{{"cmd", server::command::kChat},
                                      {"data", net::Object{{"message", marks}}}}}});
  // 201 code points, of which the last two are one flag.
  sender.Send({{"op", "message"}, {"message", std::string(199, 'x') + "\U0001f1eb\U0001f1f7"}});
  EXPECT_EQ(tablemate.Await("publicMessage").GetString("message"), std::string(199, 'x'));
}

}  // namespace
}  // namespace varnock::test
