#include <gmock/gmock.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <mutex>

#include "net/Client.h"
#include "net/Tcp.h"
#include "platform/SettingsFile.h"
#include "server/Accounts.h"
#include "server/clash/ClashFixture.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace varnock::test {
namespace {

using namespace clash;
using namespace std::chrono_literals;
using net::EventType;
using net::Object;
using testing::ElementsAre;

constexpr auto kPatience = 60s;

// A player of our own client library, on a connection of its own.
class WirePlayer {
 public:
  WirePlayer(int port, Object keys, int lid) : lid(lid) {
    client_.Connect({.host = "127.0.0.1",
                     .port = port,
                     .zone = std::string(server::kZone),
                     .onEventQueued = [this] { Stir(); }});
    EXPECT_TRUE(Await(EventType::Connection).success);
    client_.Login(std::move(keys));
    id = Await(EventType::Login).user.value();
    chips = AwaitReply(kSignedIn).GetObject("profile").GetInt("pot");
  }

  void Join() {
    client_.JoinRoom(server::kClashRoom);
    Await(EventType::RoomJoin);
  }
  // Until the table has seated this player: the seats are dealt to in the order taken.
  void Sit() {
    Command(server::command::kReady, {{"lid", lid}});
    AwaitReply(kJoined);
  }
  // Puts the first card of this turn's hand there.
  void Place(int slot) {
    const Card card = CardsOf(Last(kTurn), "player").at(0);
    Command(601, {{"index", slot}, {"card", rules::CardText(card)}});
  }
  void Leave() { client_.LeaveRoom(server::kClashRoom); }

  Object AwaitReply(int action) {
    for (;;) {
      const net::Event event = Await(EventType::ExtensionResponse);
      if (event.params.GetInt("action") == action) return event.params;
    }
  }
  Object Last(int action) const {
    for (auto reply = replies.rbegin(); reply != replies.rend(); ++reply) {
      if (reply->action == action) return reply->params;
    }
    throw std::runtime_error("no reply " + std::to_string(action));
  }
  std::vector<int> Actions() const {
    std::vector<int> actions;
    for (const Reply& reply : replies) actions.push_back(reply.action);
    return actions;
  }

  const int lid;
  int id = 0;
  // As the sign-in told.
  int chips = 0;
  // Every reply, in order.
  std::vector<Reply> replies;

 private:
  void Command(int cmd, Object data) {
    client_.Request("client_cmd", {{"cmd", cmd}, {"data", std::move(data)}},
                    std::string(server::kClashRoom));
  }

  net::Event Await(EventType type) {
    for (;;) {
      while (auto event = client_.Poll()) {
        if (event->type == EventType::ExtensionResponse) {
          replies.push_back({event->params.GetInt("action"), event->params, event->room});
        }
        if (event->type == type) return *event;
      }
      std::unique_lock lock(mutex_);
      if (!stirred_.wait_for(lock, kPatience,
                             [this] { return std::exchange(hasStirred_, false); })) {
        throw std::runtime_error("nothing came from the server");
      }
    }
  }

  void Stir() {
    const std::lock_guard lock(mutex_);
    hasStirred_ = true;
    stirred_.notify_one();
  }

  std::mutex mutex_;
  std::condition_variable stirred_;
  bool hasStirred_ = false;
  net::Client client_{net::TcpDialer()};
};

TEST(ClashOverTcp, WhoLeavesRightAfterTheSixthCardPaysAsTheCardsSay) {
  const TempFolder folder;
  // Fast, but still leaving the players seconds for each turn; a deal that the leaver loses.
  ChildProcess server("varnock-server",
                      {"--port", "0", "--speed", "5", "--seed", "2", "--data-dir", folder.Path()});
  const std::string banner = server.ReadLine().value();
  const int port = std::stoi(banner.substr(banner.rfind(':') + 1));
  const auto settings = platform::SettingsFile::Load(folder.Path());
  const Object keys{{"appId", settings.Get("appId")}, {"apiKey", settings.Get("apiKey")}};

  WirePlayer leaver(port, keys, 1), stayer(port, keys, 2);
  // The table takes a computer for a player who keeps it waiting, so both have joined the room
  // before the first sits down; and the deal goes against the leaver only in the first seat.
  leaver.Join();
  stayer.Join();
  leaver.Sit();
  stayer.Sit();
  for (int turn = 0; turn < 6; ++turn) {
    for (WirePlayer* player : {&leaver, &stayer}) player->AwaitReply(kTurn);
    leaver.Place(turn);
    if (turn == 5) leaver.Leave();
    stayer.Place(5 - turn);
  }
  ASSERT_TRUE(stayer.AwaitReply(kEnd).Has("results"));
  const int score = rules::ClashScore(ColumnsFilledBy(stayer.replies, leaver.lid),
                                      ColumnsFilledBy(stayer.replies, stayer.lid));
  ASSERT_LT(score, 0) << "the deal should go against the leaver";
  EXPECT_EQ(leaver.AwaitReply(kProfile).GetObject("profile").GetInt("pot"),
            leaver.chips + 500 * score);

  // The results are shown with both seats, and only then is the leaver gone.
  EXPECT_FALSE(stayer.AwaitReply(kEnd).Has("results"));
  const std::vector<int> actions = stayer.Actions();
  EXPECT_THAT(std::vector(actions.end() - 5, actions.end()),
              ElementsAre(kPlaced, kProfile, kEnd, kLeft, kEnd));
  EXPECT_EQ(std::count(actions.begin(), actions.end(), kLeft), 1);

  server.Signal(SIGTERM);
  ASSERT_EQ(server.Wait(), 0);
  server::Accounts stored(folder.Path());
  EXPECT_EQ(stored.Get(leaver.id).chips, leaver.chips + 500 * score);
  EXPECT_EQ(stored.Get(stayer.id).chips, stayer.chips - 500 * score);
}

}  // namespace
}  // namespace varnock::test
