#include <asio.hpp>

#include <algorithm>
#include <deque>

#include "platform/Files.h"
#include "server/trick/TrickFixture.h"
#include "support/RigOnPort.h"

namespace varnock::test {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr auto kPatience = 30s;
// The tests' own address, and others on the loopback network.
constexpr const char* kHere = "127.0.0.1";
constexpr const char* kElsewhere = "127.0.0.2";
constexpr int kFirstPin = 1000, kPins = 9000;
// How many codes an account may look up at once.
constexpr int kLookUpBurst = 5;

net::Object Request(int cmd, net::Object data) {
  return {{"op", "request"},
          {"name", "client_cmd"},
          {"room", server::kTrickRoom},
          {"params", net::Object{{"cmd", cmd}, {"data", std::move(data)}}}};
}

std::string LineOf(const net::Object& message) { return net::Encode(message) + '\n'; }

// A peer that writes whatever bytes it likes and reads when it likes, as a hostile one does.
class RawPeer {
 public:
  RawPeer(int port, const std::string& from) : RawPeer(port, 0, from) {}
  explicit RawPeer(int port, int receiveBuffer = 0, const std::string& from = kHere) {
    socket_.open(tcp::v4());
    socket_.bind({asio::ip::make_address(from), 0});
    if (receiveBuffer > 0)
      socket_.set_option(asio::socket_base::receive_buffer_size(receiveBuffer));
    socket_.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
  }

  // Writing to a closed connection is no error here: reading tells.
  void Write(std::string_view bytes) {
    asio::error_code ignored;
    asio::write(socket_, asio::buffer(bytes), ignored);
  }
  void Send(const net::Object& message) { Write(LineOf(message)); }

  void SignIn(const std::string& name) {
    Send(LoginMessage({{"username", name}}));
    Await(server::action::kSignedIn);
  }

  // Hosts a private table that waits as long as it may, and returns its code.
  int Host() {
    Send({{"op", "join"}, {"room", server::kTrickRoom}});
    Send(Request(server::command::kReady, Config(3, 3'600'000).Put("lid", 1)));
    return Await(server::action::kPlayerJoined).GetObject("table").GetInt("pin");
  }

  // The reply to a look-up of each code, in order.
  std::vector<net::Object> LookUp(const std::vector<int>& pins) {
    std::string lines;
    for (const int pin : pins) lines += LineOf(Request(server::command::kFindPin, {{"pin", pin}}));
    Write(lines);
    std::vector<net::Object> replies;
    for (std::size_t reply = 0; reply < pins.size(); ++reply) {
      replies.push_back(Await(server::action::kPinData));
    }
    return replies;
  }

  // Pings and reads up to the answer, with `then` written right after the ping. False once the
  // server has closed the connection.
  bool Ping(std::string_view then = "") {
    Write(std::string(net::kPingLine) + '\n' + std::string(then));
    while (const auto line = Next()) {
      if (*line == net::kPongLine) return true;
    }
    return false;
  }

  bool IsClosed() {
    while (Next()) {
    }
    return true;
  }

  // The next reply with that action. Throws when the connection ends first.
  net::Object Await(int action) {
    while (const auto line = Next()) {
      const net::Object message = net::Decode(*line);
      const net::Object* params = message.FindObject("params");
      if (params && params->FindInt("action") == action) return *params;
    }
    throw std::runtime_error("closed before reply " + std::to_string(action));
  }

  // Takes in what has arrived, at most `most` bytes, without waiting.
  void ReadUpTo(std::size_t most) {
    std::array<char, 4096> chunk{};
    asio::error_code error;
    while (most > 0 && socket_.available(error) > 0 && !error) {
      const std::size_t size =
          socket_.read_some(asio::buffer(chunk.data(), std::min(most, chunk.size())), error);
      input_.append(chunk.data(), size);
      most -= size;
    }
  }

  // Every line read so far.
  std::vector<std::string> heard;

 private:
  // None once the connection has ended.
  std::optional<std::string> Next() {
    std::optional<asio::error_code> outcome;
    std::size_t size = 0;
    asio::async_read_until(socket_, asio::dynamic_buffer(input_), '\n',
                           [&](asio::error_code error, std::size_t read) {
                             outcome = error;
                             size = read;
                           });
    context_.restart();
    context_.run_for(kPatience);
    if (!outcome) {
      socket_.cancel();
      context_.run();
      throw std::runtime_error("the server neither answered nor hung up");
    }
    if (*outcome) return std::nullopt;
    heard.push_back(input_.substr(0, size - 1));
    input_.erase(0, size);
    return heard.back();
  }

  asio::io_context context_;
  tcp::socket socket_{context_};
  std::string input_;
};

// The server's own watch on silence runs on the real clock, which these tests leave out.
class HostilePeers : public testing::Test {
 protected:
  void Advance(server::Seconds seconds) {
    host.With([seconds](ServerRig& rig) { rig.Wait(seconds); });
  }

  std::size_t AllowanceCount() {
    std::size_t count = 0;
    host.With([&count](ServerRig& rig) { count = rig.server.GetZone().AllowanceCount(); });
    return count;
  }

  RigOnPort host{{.silence = 1h}};
  const int port = host.Port();
};

TEST_F(HostilePeers, StrangersAndUnendedLinesAreClosedAtTheirDeadlineWhileANewcomerSignsIn) {
  RawPeer holder(port), pinger(port), trickler(port), slow(port), steady(port);
  holder.Write(std::string(65'000, 'x'));
  EXPECT_TRUE(holder.IsClosed());
  ASSERT_TRUE(pinger.Ping());
  ASSERT_TRUE(trickler.Ping("{"));
  slow.SignIn("Slow");
  steady.SignIn("Steady");

  Advance(1);
  ASSERT_TRUE(slow.Ping(R"({"op")"));
  ASSERT_TRUE(steady.Ping("{"));
  std::optional<RawPeer> newcomer;
  for (int second = 2; second <= 9; ++second) {
    Advance(1);
    trickler.Write(" ");
    slow.Write(" ");
    if (second == 5) newcomer.emplace(port).SignIn("Newcomer");
  }
  EXPECT_TRUE(pinger.Ping());
  steady.Write("}\n");
  EXPECT_TRUE(steady.Ping());

  Advance(1);
  EXPECT_TRUE(pinger.IsClosed());
  EXPECT_TRUE(trickler.IsClosed());
  Advance(1);
  EXPECT_TRUE(slow.IsClosed());
  EXPECT_TRUE(steady.Ping());
  EXPECT_TRUE(newcomer->Ping());
}

TEST_F(HostilePeers, ATablemateReadingSlowlyOutlastsAMinuteOfAnothersFloodOfChatAndEmojis) {
  RawPeer flooder(port), reader(port, 4096);
  flooder.SignIn("Flood");
  reader.SignIn("Reader");
  flooder.Send({{"op", "join"}, {"room", server::kTrickRoom}});
  flooder.Send(Request(server::command::kReady, {{"lid", 1}}));
  flooder.Await(server::action::kPlayerJoined);
  reader.Send({{"op", "join"}, {"room", server::kTrickRoom}});
  reader.Send(Request(server::command::kReady, {{"lid", 2}}));
  reader.Await(server::action::kPlayerJoined);

  const std::string text(200, 'x');
  const std::string lines[] = {LineOf({{"op", "message"}, {"message", text}}),
                               LineOf(Request(server::command::kChat, {{"message", text}})),
                               LineOf(Request(805, {{"type", 1001}, {"animationIndex", 7}}))};
  std::string thousand;
  for (int line = 0; line < 1000; ++line) thousand += lines[line % std::size(lines)];

  constexpr int kSeconds = 60;
  for (int second = 0; second < kSeconds; ++second) {
    flooder.Write(thousand);
    ASSERT_TRUE(flooder.Ping()) << second;
    reader.ReadUpTo(100'000);
    Advance(1);
  }
  ASSERT_TRUE(reader.Ping());

  int typed = 0;
  for (const std::string& line : reader.heard) {
    const net::Object message = net::Decode(line);
    const net::Object* params = message.FindObject("params");
    typed += message.FindString("event") == "publicMessage" ||
             (params && params->FindInt("action") == 811);
  }
  // Five at once, then one a second.
  EXPECT_EQ(typed, 5 + kSeconds - 1);
}

TEST_F(HostilePeers, GuessingEveryRoomCodeInARowFindsNoWaitingTable) {
  RawPeer host(port), guesser(port);
  host.SignIn("Host");
  guesser.SignIn("Guesser");
  const int pin = host.Host();
  // The five that may go at once must miss it.
  ASSERT_GE(pin, kFirstPin + kLookUpBurst);

  std::string guesses;
  for (int guess = kFirstPin; guess < kFirstPin + kPins; ++guess) {
    guesses += LineOf(Request(server::command::kFindPin, {{"pin", guess}}));
  }
  guesser.Write(guesses);
  int found = 0;
  for (int answer = 0; answer < kPins; ++answer) {
    found += guesser.Await(server::action::kPinData).GetInt("mode") != -1;
  }
  EXPECT_EQ(found, 0);

  Advance(2);
  guesser.Send(Request(server::command::kFindPin, {{"pin", pin}}));
  EXPECT_EQ(guesser.Await(server::action::kPinData).GetInt("mode"), 1);
}

int Found(const std::vector<net::Object>& replies) {
  return static_cast<int>(std::ranges::count_if(
      replies, [](const net::Object& reply) { return reply.GetInt("mode") != -1; }));
}

// A scanner that takes a new guest account whenever an account's pace runs out, either on one
// connection by logging out, or on a new connection each time.
enum class Scanner { LoggingOut, Reconnecting };

class Scanning : public HostilePeers, public testing::WithParamInterface<Scanner> {};

TEST_P(Scanning, NewAccountsEveryFiveCodesFromOneAddressFindNoWaitingTable) {
  RawPeer friendly(port, kElsewhere);
  friendly.SignIn("Host");
  const int pin = friendly.Host();
  std::vector<int> codes;
  for (int code = kFirstPin; code < kFirstPin + kPins; ++code) {
    if (code != pin) codes.push_back(code);
  }
  codes.push_back(pin);

  std::optional<RawPeer> scanner;
  int found = 0, accounts = 0;
  for (auto first = codes.begin(); first != codes.end(); first += kLookUpBurst, ++accounts) {
    if (GetParam() == Scanner::Reconnecting || !scanner) scanner.emplace(port);
    scanner->Send(LoginMessage());
    found += Found(scanner->LookUp({first, first + kLookUpBurst}));
    if (GetParam() == Scanner::LoggingOut) scanner->Send({{"op", "logout"}});
  }
  EXPECT_EQ(accounts, kPins / kLookUpBurst);
  EXPECT_EQ(found, 0);

  // Nobody elsewhere is held up, and here it is one code every 2 s, as for one account.
  RawPeer elsewhere(port, kElsewhere), here(port);
  elsewhere.SignIn("Elsewhere");
  EXPECT_EQ(Found(elsewhere.LookUp({pin})), 1);
  here.SignIn("Here");
  EXPECT_EQ(Found(here.LookUp({pin})), 0);
  Advance(2);
  EXPECT_EQ(Found(here.LookUp({pin, pin})), 1);
}

INSTANTIATE_TEST_SUITE_P(OneAddress, Scanning,
                         testing::Values(Scanner::LoggingOut, Scanner::Reconnecting),
                         [](const testing::TestParamInfo<Scanner>& info) {
                           return info.param == Scanner::LoggingOut ? "LoggingOut" : "Reconnecting";
                         });

// A few players behind one router, each joining a friend's table at once, each having first
// mistyped the code.
TEST_F(HostilePeers, PlayersBehindOneAddressFindTheirFriendsTablesAfterAMistypedCode) {
  constexpr int kPlayers = 4;
  std::deque<RawPeer> friends, players;
  std::vector<int> pins;
  for (int table = 0; table < kPlayers; ++table) {
    friends.emplace_back(port, kElsewhere).SignIn("Friend");
    pins.push_back(friends.back().Host());
  }
  for (int player = 0; player < kPlayers; ++player) {
    const int mistyped = pins.at(player) == kFirstPin ? kFirstPin + 1 : pins.at(player) - 1;
    ASSERT_EQ(std::ranges::count(pins, mistyped), 0);
    RawPeer& peer = players.emplace_back(port);
    peer.SignIn("Player");
    const std::vector<net::Object> replies = peer.LookUp({mistyped, pins.at(player)});
    EXPECT_EQ(replies.at(0).GetInt("mode"), -1);
    ASSERT_EQ(replies.at(1).GetInt("mode"), 1) << player;
    peer.Send({{"op", "join"}, {"room", server::kTrickRoom}});
    peer.Send(Request(server::command::kReady,
                      {{"lid", 2}, {"tid", replies.at(1).GetString("tableId")}}));
    EXPECT_EQ(peer.Await(server::action::kPlayerJoined).GetObject("table").GetInt("pin"),
              pins.at(player));
  }
}

// Allowances that have filled up again are as good as new, so none of those who have been idle
// for long is kept, however many they were.
TEST_F(HostilePeers, TheServerForgetsTheAllowancesOfThoseWhoHaveBeenIdle) {
  const auto chatAndLookUp = [this](int address) {
    RawPeer peer(port, "127.0.0." + std::to_string(address));
    peer.SignIn("Idler");
    peer.LookUp({kFirstPin});
    peer.Send({{"op", "join"}, {"room", server::kTrickRoom}});
    peer.Send({{"op", "message"}, {"message", "hi"}});
    ASSERT_TRUE(peer.Ping());
  };
  constexpr int kAddresses = 8, kAccountsEach = 25;
  for (int address = 1; address <= kAddresses; ++address) {
    for (int account = 0; account < kAccountsEach; ++account) chatAndLookUp(address);
  }
  EXPECT_EQ(AllowanceCount(), 2 * kAddresses * kAccountsEach + kAddresses);

  // Longer than any allowance takes to fill from empty.
  Advance(60);
  chatAndLookUp(1);
  EXPECT_EQ(AllowanceCount(), 3);
}

// Its login has come, but the server, busy with a crowd, has not read it yet.
TEST_F(HostilePeers, AStrangerWhoseLoginHasComeIsNotPushedOutToMakeRoom) {
  const std::size_t most = server::Config().strangersPerAddress;
  ASSERT_GE(platform::AllowManyOpenFiles(), 2 * most + 100);
  RawPeer oldest(port);
  ASSERT_TRUE(oldest.Ping());
  asio::io_context io;
  std::vector<tcp::socket> others;
  for (std::size_t count = 2; count < most; ++count) {
    others.emplace_back(io).connect(
        {asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
  }
  RawPeer last(port);
  ASSERT_TRUE(last.Ping());
  Advance(5);

  // The newcomer is accepted before the login is read.
  std::optional<RawPeer> newcomer;
  host.With([&](ServerRig&) {
    newcomer.emplace(port);
    oldest.Send(LoginMessage({{"username", "Oldest"}}));
  });
  EXPECT_NO_THROW(oldest.Await(server::action::kSignedIn));
  newcomer->SignIn("Newcomer");
  EXPECT_TRUE(last.Ping());
}

// Stopped, as by SIGSTOP, past the deadlines of peers that meanwhile send their lines: what has
// come by then is served before they are judged.
TEST_F(HostilePeers, WhatCameWhileTheServerWasStoppedIsServedBeforeItsDeadlinesAreJudged) {
  const struct {
    const char* name;
    bool signsInFirst;
    std::string begun, sentWhileStopped;
    bool stays;
  } cases[] = {
      {"a login", false, "", LineOf(LoginMessage()), true},
      {"a login after a ping", false, "",
       std::string(net::kPingLine) + '\n' + LineOf(LoginMessage()), true},
      {"nothing", false, "", "", false},
      {"only a ping", false, "", std::string(net::kPingLine) + '\n', false},
      {"the end of a line", true, "{", "}\n", true},
      {"more of a line", true, "{", " ", false},
  };
  std::deque<RawPeer> peers;
  for (const auto& peer : cases) {
    RawPeer& raw = peers.emplace_back(port);
    if (peer.signsInFirst) raw.SignIn(peer.name);
    ASSERT_TRUE(raw.Ping(peer.begun)) << peer.name;
  }
  host.With([&](ServerRig& rig) {
    for (std::size_t peer = 0; peer < peers.size(); ++peer) {
      peers[peer].Write(cases[peer].sentWhileStopped);
    }
    rig.Wait(12);
  });
  for (std::size_t peer = 0; peer < peers.size(); ++peer) {
    RawPeer& raw = peers[peer];
    EXPECT_TRUE(cases[peer].stays ? raw.Ping() : raw.IsClosed()) << cases[peer].name;
  }
}

TEST(Strangers, OneMoreFromAnAddressPushesOutTheOneWhoHasWaitedLongest) {
  ServerRig rig;
  std::vector<Peer*> strangers;
  for (std::size_t count = 0; count < server::Config().strangersPerAddress; ++count) {
    strangers.push_back(&rig.Connect());
  }
  // Long enough to have logged in.
  rig.Wait(5);
  const Peer& newcomer = rig.SignIn("Newcomer");
  EXPECT_TRUE(newcomer.IsConnected());
  EXPECT_FALSE(strangers.front()->IsConnected());
  EXPECT_TRUE(strangers.at(1)->IsConnected());
}

TEST(Strangers, OneMoreInAllPushesOutTheOneWhoHasWaitedLongestWhereverItCameFrom) {
  ServerRig rig;
  const server::Config config;
  // Each address well within its own cap.
  constexpr std::size_t kAddresses = 8;
  ASSERT_LT(config.strangersInAll / kAddresses, config.strangersPerAddress);
  std::vector<Peer*> strangers;
  for (std::size_t count = 0; count < config.strangersInAll; ++count) {
    strangers.push_back(&rig.Connect("192.0.2." + std::to_string(count % kAddresses)));
  }
  rig.Wait(5);
  Peer& newcomer = rig.Connect("198.51.100.1");
  newcomer.Send(LoginMessage());
  EXPECT_THAT(newcomer.Events("login"), testing::SizeIs(1));
  EXPECT_FALSE(strangers.front()->IsConnected());
  EXPECT_TRUE(strangers.at(1)->IsConnected());
}

// A flood that comes faster than strangers may be pushed out by the caps above.
TEST(Strangers, OneMoreThanEverMayWaitPushesOutTheOneWhoHasWaitedLongestAtOnceOnceServed) {
  for (const bool oldestHasLoggedIn : {false, true}) {
    ServerRig rig;
    const std::size_t most = server::Config().strangersAtMost;
    constexpr std::size_t kAddresses = 8;
    std::vector<Peer*> strangers;
    for (std::size_t count = 0; count < most; ++count) {
      strangers.push_back(&rig.Connect("192.0.2." + std::to_string(count % kAddresses)));
    }
    rig.Wait(0);
    // Its login is read in the same turn as the newcomer is taken in.
    Peer& newcomer = rig.Connect("198.51.100.1");
    if (oldestHasLoggedIn) {
      strangers.front()->Send(LoginMessage());
    } else {
      rig.Wait(0);
    }
    EXPECT_EQ(strangers.front()->IsConnected(), oldestHasLoggedIn) << oldestHasLoggedIn;
    EXPECT_THAT(strangers.front()->Events("login"), testing::SizeIs(oldestHasLoggedIn));
    EXPECT_TRUE(strangers.at(1)->IsConnected()) << oldestHasLoggedIn;
    newcomer.Send(LoginMessage());
    EXPECT_THAT(newcomer.Events("login"), testing::SizeIs(1)) << oldestHasLoggedIn;
  }
}

// A flood from a few addresses cannot push out one from elsewhere whose login is on its way, nor
// is anyone pushed out whose login may be a moment away: the host leaves newcomers waiting.
TEST(Strangers, AtTheCeilingTheOldestOfTheAddressWithMostGoesOnceItHasHadAMomentOrTheQueueFills) {
  ServerRig rig;
  const std::size_t most = server::Config().strangersAtMost;
  Peer& player = rig.Connect("198.51.100.1");
  std::vector<Peer*> flood;
  for (std::size_t count = 1; count < most; ++count) {
    flood.push_back(&rig.Connect("192.0.2." + std::to_string(count % 8)));
  }
  rig.Wait(0);
  EXPECT_FALSE(rig.server.TakesNewcomers());
  flood.back()->Cut();
  rig.Wait(0);
  EXPECT_TRUE(rig.server.TakesNewcomers());
  flood.back() = &rig.Connect("192.0.2.7");
  rig.Wait(0);
  EXPECT_FALSE(rig.server.TakesNewcomers());
  EXPECT_FALSE(rig.server.TakesNewcomers({.waiting = 2047, .room = 4096}));
  // Past half its queue the system may soon drop newcomers, who would then try again only later.
  EXPECT_TRUE(rig.server.TakesNewcomers({.waiting = 2048, .room = 4096}));
  EXPECT_LE(rig.server.NextDeadline().value(), rig.Now() + 0.5);
  rig.Wait(0.5);
  EXPECT_TRUE(rig.server.TakesNewcomers());

  // Of the addresses with most, the one whose first came first.
  rig.Connect("192.0.2.9");
  rig.Wait(0);
  EXPECT_FALSE(flood.front()->IsConnected());
  EXPECT_TRUE(flood.at(1)->IsConnected());
  EXPECT_TRUE(player.IsConnected());
  player.Send(LoginMessage());
  EXPECT_THAT(player.Events("login"), testing::SizeIs(1));
}

// A session that logs in and out over and over is no younger for it, so it cannot keep the door
// shut.
TEST(Strangers, AtTheCeilingSessionsThatLogInAndOutAgainAndAgainKeepNoNewcomerWaiting) {
  ServerRig rig;
  const std::size_t most = server::Config().strangersAtMost;
  // Those that cycle come from the address that has most waiting once they have logged out.
  constexpr std::size_t kCyclers = 100, kAddresses = 250;
  std::vector<Peer*> cyclers;
  for (std::size_t count = 0; count < kCyclers; ++count) cyclers.push_back(&rig.SignIn());
  for (std::size_t count = kCyclers; count < most; ++count) {
    rig.Connect("192.0.2." + std::to_string(count % kAddresses));
  }
  rig.Wait(0.6);
  // Within the 2 s after which the caps would push them out.
  for (int cycle = 0; cycle < 6; ++cycle) {
    for (Peer* cycler : cyclers) cycler->Send({{"op", "logout"}});
    EXPECT_TRUE(rig.server.TakesNewcomers()) << cycle;
    for (Peer* cycler : cyclers) cycler->Send(LoginMessage({{"utoken", cycler->token}}));
    rig.Wait(0.2);
  }
  for (Peer* cycler : cyclers) cycler->Send({{"op", "logout"}});
  Peer& newcomer = rig.Connect("198.51.100.1");
  rig.Wait(0);
  EXPECT_FALSE(cyclers.front()->IsConnected());
  EXPECT_TRUE(cyclers.at(1)->IsConnected());
  newcomer.Send(LoginMessage());
  EXPECT_THAT(newcomer.Events("login"), testing::SizeIs(1));
}

// A session's wait counts from its connection, so that none can make itself young by logging out.
TEST(Strangers, ALogoutMakesOneMoreAndTheOneConnectedLongestGoesThoughItHasJustLoggedOut) {
  ServerRig rig;
  const std::size_t most = server::Config().strangersPerAddress;
  std::vector<Peer*> players;
  for (std::size_t count = 0; count < most; ++count) players.push_back(&rig.SignIn());
  const Peer& waiting = rig.Connect();
  rig.Wait(5);
  // The last to sign in logs out first, so that connections and logouts go in opposite orders.
  for (auto player = players.rbegin(); player != players.rend(); ++player) {
    (*player)->Send({{"op", "logout"}});
  }
  EXPECT_FALSE(players.front()->IsConnected());
  EXPECT_TRUE(players.at(1)->IsConnected());
  EXPECT_TRUE(waiting.IsConnected());

  rig.Wait(1);
  EXPECT_TRUE(rig.SignIn("Newcomer").IsConnected());
  EXPECT_FALSE(players.at(1)->IsConnected());
  EXPECT_TRUE(players.at(2)->IsConnected());
  EXPECT_TRUE(players.back()->IsConnected());
  EXPECT_TRUE(waiting.IsConnected());
}

TEST(Strangers, OneWhoComesAfterAQuietSpellStillHasItsWholeTenSecondsToSignIn) {
  // A quiet minute, and a quiet moment since a player online last stirred.
  for (const server::Seconds quiet : {60.0, 2.0}) {
    ServerRig rig;
    rig.SignIn("Online");
    rig.Idle(quiet);
    Peer& newcomer = rig.Connect();
    const Peer& silent = rig.Connect();
    rig.Idle(9.9);
    newcomer.Send(LoginMessage());
    EXPECT_THAT(newcomer.Events("login"), testing::SizeIs(1)) << quiet;
    rig.Idle(0.1);
    EXPECT_FALSE(silent.IsConnected()) << quiet;
    EXPECT_TRUE(newcomer.IsConnected()) << quiet;
  }
}

}  // namespace
}  // namespace varnock::test
