/*
 * Sends one server, run inside this process, mutated copies of the lines that twelve strangers
 * would say. Each turn picks a stranger, lets it read its replies, sometimes changes its plans,
 * sends mutants of its next message and then the message itself. The server's time moves only
 * through Advance, so hours can pass at once. A line in the server's log, a table left over or
 * chips still staked fail the session through Require.
 */
#include <fmt/core.h>

#include "fuzz/Mutate.h"
#include "fuzz/Session.h"
#include "fuzz/Stranger.h"
#include "net/Wire.h"
#include "server/Server.h"

namespace varnock::fuzz {
namespace {

constexpr int kCrowd = 12;
constexpr int kLinesPerWhim = 50;
constexpr server::Seconds kLongerThanAnyTable = 2 * 3600;

void FollowAWhim(Stranger& stranger, const Stranger& other, Dice& dice) {
  using namespace server;
  switch (dice.Below(10)) {
    case 0: return stranger.Cut();
    case 1: return stranger.Leave();
    case 2: return stranger.Host();
    case 3:
    case 4: return stranger.JoinByPin(other.pin);
    default: return stranger.GoTo(dice.Pick({kTrickRoom, kThreeCardRoom, kWarRoom, kClashRoom}));
  }
}

}  // namespace

// Sound lines in between, which are not counted, get the crowd seated and the games going.
void FuzzServer(Session& session) {
  Dice& dice = session.dice;
  std::string error;
  server::Server server({.appId = "app",
                         .apiKey = "key",
                         .seed = session.seed,
                         .log = [&error](const std::string& line) { error = line; }});
  std::vector<Stranger> crowd;
  for (int i = 0; i < kCrowd; ++i) {
    crowd.emplace_back(server.Dialer(), net::Object{{"appId", "app"}, {"apiKey", "key"}}, dice);
  }

  server::Seconds now = 0;
  while (session.WantsMore()) {
    Stranger& stranger = crowd.at(dice.Below(kCrowd));
    stranger.Listen();
    if (dice.OneIn(kLinesPerWhim)) FollowAWhim(stranger, dice.Pick(crowd), dice);
    // On a logout turn NextMessage is still called: its message leaves the plan and feeds the
    // mutants, but the logout is sent in its place.
    const bool logsOut = dice.OneIn(10 * kLinesPerWhim);
    const std::string line = net::Encode(stranger.NextMessage());
    const JsonValue document = JsonValue::Parse(line);
    for (int left = dice.Below(7); left > 0 && session.WantsMore(); --left) {
      const std::string mutant = Mutate(document, dice);
      session.Feed(mutant);
      stranger.Send(mutant);
    }
    stranger.Send(logsOut ? R"({"op":"logout"})" : line);
    server.Advance(now += dice.Between(0, 0.3));
    Require(error.empty(), "the server logged: " + error);
    if (logsOut) stranger.Cut();
  }

  crowd.clear();
  // One deadline may set another, so the server steps from each to the next until none is left
  // before this point, two hours past the last turn.
  const server::Seconds end = now + kLongerThanAnyTable;
  while (server.NextDeadline().value_or(end) < end) server.Advance(*server.NextDeadline());
  Require(error.empty(), "the server logged: " + error);
  Require(server.GetZone().TableCount() == 0, "a table outlived everyone");
  Require(server.GetServices().staked.empty(), "chips are still at stake");
}

}  // namespace varnock::fuzz
