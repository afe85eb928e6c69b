/*
 * Runs HTTP requests against a loopback server, the reachability check against a fake device, and
 * the retry helper against a lambda. Outcome hands a request routine to a Job and steps the engine
 * until the callback `note` has filled `outcome_`, so the tests read as if requests were
 * synchronous. The reachability flag is shared state: once a test sets it to false, later GETs in
 * that test are held back, while POSTs still go out.
 */
#include <gmock/gmock.h>

#include "foundation/jobs/Job.h"
#include "foundation/network/Reachability.h"
#include "foundation/network/Requests.h"
#include "support/EngineTest.h"
#include "support/FakePlatform.h"
#include "support/LoopbackHttpServer.h"

namespace varnock {
namespace {

using test::LoopbackHttpServer;
using testing::HasSubstr;

class NetworkTest : public test::EngineTest {
 protected:
  // The body or the error that the request's routine calls back with.
  std::string Outcome(Routine request) {
    // Without the reset a second request in the same test would get the first one's outcome, as
    // the loop below ends on any stored value.
    outcome_.reset();
    Job::Create(std::move(request));
    while (!outcome_) Step();
    return *outcome_;
  }

  const RequestCallback note = [this](const platform::HttpResponse* response) {
    // A null response means that no request went out. The 500 answer has an empty body, so the sum
    // is just its error text.
    outcome_ = response ? response->body + response->error : "nothing sent";
  };
  LoopbackHttpServer server{[](const std::string& path) {
    return path == "/ok" ? LoopbackHttpServer::Answer(200, "fine")
                         : LoopbackHttpServer::Answer(500, "");
  }};

 private:
  std::optional<std::string> outcome_;
};

TEST_F(NetworkTest, AGetCallsBackAlsoWhenItFailsOrIsNotSent) {
  EXPECT_EQ(Outcome(Util::ExecuteGetCommand(server.Url("/ok"), note)), "fine");
  EXPECT_EQ(Outcome(Orlo::Util::ExecuteGetCommand(server.Url("/broken"), note)), "HTTP 500");
  Util::IsInternetReachable(false);
  EXPECT_EQ(Outcome(Util::ExecuteGetCommand(server.Url("/ok"), note)), "nothing sent");
  EXPECT_EQ(server.Requests().size(), 2u);
  // The request number also counts the GET that was held back, hence 3 here against 2 at the
  // server.
  EXPECT_EQ(Util::GetRequestNumber(), 3);
}

TEST_F(NetworkTest, APostIsSentWhateverTheReachability) {
  Util::IsInternetReachable(false);
  EXPECT_EQ(
      Outcome(Util::ExecutePostCommandWithBasicAuth(server.Url("/ok"), "asha", "é1", "[7]", note)),
      "fine");
  EXPECT_THAT(server.Requests().at(0),
              AllOf(HasSubstr("Authorization: Basic YXNoYTo/MQ==\r\n"),
                    HasSubstr("Content-Type: application/json\r\n"), testing::EndsWith("\r\n[7]")));
}

TEST_F(NetworkTest, TheCheckPingsSoonerWhileThereIsNoAnswer) {
  auto& device = test::UseFake<test::FakeDevice>(platform::Get().device);
  device.isReachable = false;
  Util::StartInternetReachabilityCheck();
  // A second start must not add a second series of pings, or more than one would be counted below.
  Util::StartInternetReachabilityCheck();
  Run(4.9);
  EXPECT_TRUE(Util::IsInternetReachable());
  Run(5);
  EXPECT_FALSE(Util::IsInternetReachable());
  EXPECT_EQ(device.pinged.size(), 1u);

  device.isReachable = true;
  Run(20);
  EXPECT_TRUE(Util::IsInternetReachable());
  EXPECT_EQ(device.pinged.size(), 2u);
  // This passes 30 seconds in total: two pings by 29.9, the third by 30.4.
  Run(0.5);
  EXPECT_EQ(device.pinged.size(), 3u);
}

TEST(TryApiCall, TriesUntilASuccessOrTheLastAttempt) {
  const struct {
    int count, succeedsAt;
    // `left` counts down to zero, so three attempts see 2, 1, 0. A `succeedsAt` of -1 matches no
    // attempt and so means constant failure.
    std::vector<int> attempts;
  } cases[] = {{3, -1, {2, 1, 0}}, {3, 2, {2}}, {0, -1, {}}};
  for (const auto& example : cases) {
    std::vector<int> attempts;
    Orlo::Util::TryApiCall(example.count, [&](int left, const auto& done) {
      attempts.push_back(left);
      done(left == example.succeedsAt);
    });
    EXPECT_EQ(attempts, example.attempts);
  }
}

}  // namespace
}  // namespace varnock
