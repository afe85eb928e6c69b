#include <asio.hpp>

#include "server/trick/TrickFixture.h"
#include "support/RigOnPort.h"

namespace varnock::test {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr auto kPatience = 30s;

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
  explicit RawPeer(int port, int receiveBuffer = 0) {
    socket_.open(tcp::v4());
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
  host.Send({{"op", "join"}, {"room", server::kTrickRoom}});
  host.Send(Request(server::command::kReady, Config(3, 3'600'000).Put("lid", 1)));
  const int pin = host.Await(server::action::kPlayerJoined).GetObject("table").GetInt("pin");
  constexpr int kFirstPin = 1000, kPins = 9000;
  // The five that may go at once must miss it.
  ASSERT_GE(pin, kFirstPin + 5);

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

TEST(Strangers, OneMoreFromAnAddressPushesOutTheOneWhoHasWaitedLongest) {
  ServerRig rig;
  std::vector<Peer*> strangers;
  for (std::size_t count = 0; count < server::Config().strangersPerAddress; ++count) {
    strangers.push_back(&rig.Connect());
  }
  const Peer& newcomer = rig.SignIn("Newcomer");
  EXPECT_TRUE(newcomer.IsConnected());
  EXPECT_FALSE(strangers.front()->IsConnected());
  EXPECT_TRUE(strangers.at(1)->IsConnected());
}

}  // namespace
}  // namespace varnock::test
