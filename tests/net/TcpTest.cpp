/*
 * Runs the TCP link and host over real loopback sockets. Caller wraps a client's link and turns
 * its activity callback into something a test can block on, while EchoHost runs a host on a thread
 * of its own and returns what it receives. Tests that need a peer with bad manners use raw sockets
 * instead, and those that watch the host itself run it on a local thread. Such a host has to be
 * stopped and its thread joined before the test returns.
 */
#include "net/Tcp.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <asio.hpp>
#include <condition_variable>
#include <thread>

#include "net/Wire.h"

namespace varnock::net {
namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;

constexpr const char* kLoopback = "127.0.0.1";
constexpr auto kPatience = 30s;

// A client's link that a test can wait on.
class Caller {
 public:
  // Returns once the link has left Connecting, so a test finds it either open or failed. Should
  // that happen before the callback is set, the first check in Until still sees it.
  explicit Caller(int port, TcpLimits limits = {}) : link(TcpDialer(limits)(kLoopback, port)) {
    link->OnActivity([this] {
      const std::lock_guard lock(mutex_);
      hasStirred_ = true;
      stirred_.notify_one();
    });
    Until([&] { return link->GetState() != Link::State::Connecting; });
  }
  // The link is declared first and would be destroyed last, after the mutex and condition its
  // callback uses. Resetting it here ends it while they still exist.
  ~Caller() { link.reset(); }

  // None once the link has ended.
  std::optional<std::string> Next() {
    std::optional<std::string> line;
    // Receive is tried before IsSpent, so lines that came in before the end are handed out first.
    // An empty line counts as a line, since the optional is tested and not its text.
    Until([&] { return (line = link->Receive()) || link->IsSpent(); });
    return line;
  }

  std::shared_ptr<Link> link;

 private:
  // The condition runs without the lock. Activity between that check and the wait is not lost,
  // because hasStirred_ stays set until exchange takes it, and the wait then ends at once for
  // another check.
  void Until(const std::function<bool()>& isDone) {
    while (!isDone()) {
      std::unique_lock lock(mutex_);
      if (!stirred_.wait_for(lock, kPatience, [&] { return std::exchange(hasStirred_, false); })) {
        throw std::runtime_error("nothing happened on the link");
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable stirred_;
  bool hasStirred_ = false;
};

// Sends every line back, and hangs up after "bye".
class EchoHost {
 public:
  // Port 0 lets the system pick a free port, which is read back before the thread starts, so
  // Port() needs no lock.
  explicit EchoHost(TcpLimits limits = {}) : host_(kLoopback, 0, limits), port_(host_.Port()) {
    thread_ = std::thread([this] {
      host_.Run([this](std::shared_ptr<Link> link) { links_.push_back(std::move(link)); },
                [this] {
                  for (const auto& link : links_) Echo(*link);
                  return std::nullopt;
                });
    });
  }

  ~EchoHost() {
    // Stop has to come first, as the join waits for Run to return. A thread destroyed while still
    // joinable would end the process.
    host_.Stop();
    thread_.join();
  }

  int Port() const { return port_; }

 private:
  static void Echo(Link& link) {
    while (const auto line = link.Receive()) {
      link.Send(*line);
      if (line == "bye") link.Close();
    }
  }

  TcpHost host_;
  int port_;
  std::vector<std::shared_ptr<Link>> links_;
  std::thread thread_;
};

class TcpTest : public testing::Test {
 protected:
  static tcp::endpoint At(int port) {
    return {asio::ip::make_address(kLoopback), static_cast<unsigned short>(port)};
  }

  tcp::socket RawSocket(int port) {
    tcp::socket socket(context);
    socket.connect(At(port));
    return socket;
  }

  asio::io_context context;
};

TEST_F(TcpTest, CarriesLinesInOrderUpToTheLastBeforeAClose) {
  const EchoHost host;
  Caller caller(host.Port());
  // The second line has exactly the greatest length allowed, and the third is empty, which must
  // arrive as a line and not be taken for the end.
  const std::string lines[] = {"first", std::string(kMaxLineBytes, 'x'), "", "bye"};
  for (const auto& line : lines) caller.link->Send(line);
  for (const auto& line : lines) EXPECT_EQ(caller.Next(), line);
  EXPECT_EQ(caller.Next(), std::nullopt);
  EXPECT_EQ(caller.link->GetState(), Link::State::Closed);
}

TEST_F(TcpTest, AnOversizedLineOrAPeerThatStopsReadingClosesThatConnectionOnly) {
  // An hour of silence keeps the time limit out of this test. The backlog of 4096 bytes holds
  // about four echoed lines of 1001 bytes.
  const EchoHost host({.silence = 1h, .backlogBytes = 4096});
  Caller calm(host.Port());
  Caller wordy(host.Port());
  wordy.link->Send(std::string(kMaxLineBytes + 1, 'x'));
  EXPECT_EQ(wordy.Next(), std::nullopt);

  tcp::socket deaf = RawSocket(host.Port());
  const std::string line = std::string(1000, 'x') + '\n';
  asio::error_code error;
  // This socket never reads its echoes, so they fill the system's buffers and then the host's
  // backlog, until the host closes and a write fails. Without an error the loop ends after 200,000
  // lines, about 200 MB.
  for (int sent = 0; sent < 200'000 && !error; ++sent) asio::write(deaf, asio::buffer(line), error);
  EXPECT_TRUE(error);

  calm.link->Send("still here");
  EXPECT_EQ(calm.Next(), "still here");
}

TEST_F(TcpTest, TheClientPingsByItselfAndGivesUpOnASilentServer) {
  tcp::acceptor acceptor(context, At(0));
  // The system completes the connection from the listener's queue, so the constructor returns
  // although accept is called after it.
  Caller caller(acceptor.local_endpoint().port(), {.ping = 1ms, .silence = 500ms});
  tcp::socket silent = acceptor.accept();
  std::string heard;
  asio::read_until(silent, asio::dynamic_buffer(heard), '\n');
  // The read may take in more than one line, as pings come 1 ms apart, so just the beginning is
  // compared.
  EXPECT_TRUE(heard.starts_with(kPingLine));
  asio::write(silent, asio::buffer(std::string(kPongLine) + '\n'));
  EXPECT_EQ(caller.Next(), std::nullopt);
}

TEST_F(TcpTest, TheHostGivesUpOnASilentClient) {
  const EchoHost host({.silence = 50ms});
  // With its own ping and silence limits at an hour, the client neither keeps the link alive nor
  // ends it, which leaves the host's 50 ms.
  Caller caller(host.Port(), {.ping = 1h, .silence = 1h});
  EXPECT_EQ(caller.Next(), std::nullopt);
}

TEST_F(TcpTest, ConnectingFailsWhenRefusedOrUnanswered) {
  tcp::acceptor acceptor(context, tcp::v4());
  // Bound but not yet listening: the port is reserved for this test, and the system refuses
  // whoever calls it.
  acceptor.bind(At(0));
  const int port = acceptor.local_endpoint().port();
  EXPECT_EQ(Caller(port).link->GetState(), Link::State::Failed);

  // With its queue full, a listener leaves further callers unanswered.
  acceptor.listen(0);
  // On Linux even a queue of length 0 holds one connection. This one fills it, so the next caller
  // gets no answer and runs into its 50 ms limit.
  const tcp::socket queued = RawSocket(port);
  EXPECT_EQ(Caller(port, {.connect = 50ms}).link->GetState(), Link::State::Failed);
}

// A host that leaves connections in the system's queue is asked again as they come, though no step
// has work to do, and told how many wait there and how many may.
TEST_F(TcpTest, AHostThatLeavesConnectionsWaitingIsToldHowManyWaitAndHowManyMay) {
  constexpr std::size_t kCallers = 3;
  std::mutex mutex;
  std::condition_variable stirred;
  ListenQueue mostSeen;
  bool asked = false;
  std::size_t takenIn = 0;
  TcpHost host(kLoopback, 0);
  std::thread thread([&] {
    host.Run(
        [&](std::shared_ptr<Link>) {
          const std::lock_guard lock(mutex);
          ++takenIn;
          stirred.notify_one();
        },
        [] { return std::nullopt; },
        [&](const ListenQueue& queue) {
          const std::lock_guard lock(mutex);
          asked = true;
          stirred.notify_one();
          if (queue.waiting > mostSeen.waiting) mostSeen = queue;
          // False leaves the callers in the queue, so the count can climb to 3 before the first is
          // taken in. As mostSeen never falls, the answer stays true from then on, also when fewer
          // are left waiting.
          return mostSeen.waiting == kCallers;
        });
  });
  // Gives the condition's last value, so false after a timeout. The test can then still stop its
  // thread before it reports the failure.
  const auto until = [&](const std::function<bool()>& isDone) {
    std::unique_lock lock(mutex);
    return stirred.wait_for(lock, kPatience, isDone);
  };
  // Once the host has found its queue empty, and has nothing else to do.
  until([&] { return asked; });
  std::vector<tcp::socket> callers;
  for (std::size_t count = 0; count < kCallers; ++count) callers.push_back(RawSocket(host.Port()));
  const bool allTakenIn = until([&] { return takenIn == kCallers; });
  // After the join no other thread touches takenIn and mostSeen, so the checks below read them
  // without the lock.
  host.Stop();
  thread.join();
  EXPECT_TRUE(allTakenIn) << takenIn << " taken in, " << mostSeen.waiting << " seen waiting";
  EXPECT_EQ(mostSeen.waiting, kCallers);
  EXPECT_GT(mostSeen.room, kCallers);
}

// While it lives, this process can open no more files, as a busy server that has run out of them.
class OutOfFiles {
 public:
  OutOfFiles() {
    getrlimit(RLIMIT_NOFILE, &usual_);
    // A new file takes the lowest free number, and the limit bounds the numbers, not the count.
    const int lowestFree = open("/dev/null", O_RDONLY | O_CLOEXEC);
    close(lowestFree);
    rlimit none = usual_;
    // If the lowest free number is 12, a limit of 12 allows 0 to 11, which are all in use, so the
    // next open fails. Only the soft limit is lowered: the hard one stays, which lets the
    // destructor raise it again without privileges.
    none.rlim_cur = lowestFree;
    setrlimit(RLIMIT_NOFILE, &none);
  }
  OutOfFiles(const OutOfFiles&) = delete;
  OutOfFiles& operator=(const OutOfFiles&) = delete;
  ~OutOfFiles() { setrlimit(RLIMIT_NOFILE, &usual_); }

 private:
  rlimit usual_{};
};

TEST_F(TcpTest, AHostOutOfFilesSaysWhyAndTakesTheCallerInOnceItHasFilesAgain) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers open files of their own to check a call, and a process out of "
                  "files fails their checks";
#endif
  std::mutex mutex;
  std::condition_variable stirred;
  std::vector<std::string> told;
  std::vector<std::shared_ptr<Link>> links;
  const auto until = [&](const std::function<bool()>& isDone) {
    std::unique_lock lock(mutex);
    return stirred.wait_for(lock, kPatience, isDone);
  };
  TcpHost host(kLoopback, 0, {}, [&](const std::string& line) {
    const std::lock_guard lock(mutex);
    told.push_back(line);
    stirred.notify_one();
  });
  std::thread thread([&] {
    host.Run(
        [&](std::shared_ptr<Link> link) {
          const std::lock_guard lock(mutex);
          links.push_back(std::move(link));
          stirred.notify_one();
        },
        [] { return std::nullopt; });
  });

  tcp::socket caller(context);
  // Opened while there are still files to be had, since the connect below then needs no new one.
  caller.open(tcp::v4());
  bool wasTold = false;
  {
    const OutOfFiles outOfFiles;
    // The connection is completed by the system and waits in the listener's queue, so this
    // succeeds although the host cannot accept it.
    caller.connect(At(host.Port()));
    wasTold = until([&] { return !told.empty(); });
  }
  // No new call is made: the host has to come back by itself to the caller that is still waiting.
  const bool tookIn = until([&] { return !links.empty(); });
  host.Stop();
  thread.join();
  // A failed ASSERT returns from the test at once, so it may stand only after the join.
  ASSERT_TRUE(wasTold);
  EXPECT_EQ(told.front(), "cannot accept a connection: Too many open files");
  EXPECT_TRUE(tookIn);
}

TEST(PacedReport, TellsAtMostOnceAWhileWithHowOftenItCameMeanwhile) {
  using std::chrono::milliseconds;
  // An empty text means that nothing may be told. The notes at 100 and 4900 ms are held back and
  // counted, so the one at 5000 ms tells of 2 more. The one at 5100 ms is counted for the report
  // at 20 s. At 25 s exactly 5 s have passed with none held back, so the count is left out.
  const struct {
    milliseconds at;
    const char* told;
  } notes[] = {{0ms, "failed"}, {100ms, ""},
               {4900ms, ""},    {5000ms, "failed (2 more since the last report)"},
               {5100ms, ""},    {20s, "failed (1 more since the last report)"},
               {25s, "failed"}};
  std::string told;
  PacedReport report([&](const std::string& line) { told += line; }, 5s);
  for (const auto& [at, expected] : notes) {
    told.clear();
    // The times are made up and passed in, so the test does not wait for a real clock.
    report.Note(PacedReport::Clock::time_point(at), "failed");
    EXPECT_EQ(told, expected) << at.count();
  }
}

}  // namespace
}  // namespace varnock::net
