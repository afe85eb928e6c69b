#pragma once

#include <chrono>
#include <stdexcept>

#include "net/Link.h"
#include "net/Wire.h"

namespace varnock::net {

struct TcpLimits {
  // For resolving the name and connecting together.
  std::chrono::milliseconds connect{5000};
  // How often the client's end pings.
  std::chrono::milliseconds ping{2000};
  // Either end gives up when it has heard nothing for this long.
  std::chrono::milliseconds silence{10000};
  // A peer that leaves this much waiting has stopped reading.
  std::size_t backlogBytes = std::size_t{1} << 20;
  // The same two limits for a restricted link: room for a login, and little more.
  std::size_t restrictedLineBytes = kMaxStrangerLineBytes;
  std::size_t restrictedBacklogBytes = 16384;
};

// Tells of a failure that can recur many times a second at most once in `every`, with how often
// it came meanwhile, so that a log stays readable and still shows how long the trouble lasted.
class PacedReport {
 public:
  using Clock = std::chrono::steady_clock;
  using Log = std::function<void(const std::string& line)>;

  PacedReport(Log log, Clock::duration every) : log_(std::move(log)), every_(every) {}

  void Note(Clock::time_point at, const std::string& failure);

 private:
  Log log_;
  Clock::duration every_;
  std::optional<Clock::time_point> lastTold_;
  std::size_t untold_ = 0;
};

// Dials over TCP. Each link resolves, connects, reads, writes and pings on a thread of its own.
Dialer TcpDialer(TcpLimits limits = {});

// Listens for clients, and serves all their links on the one thread that calls `Run`.
class TcpHost {
 public:
  using Accept = std::function<void(std::shared_ptr<Link>)>;
  // Does the work that is due, and says how soon more falls due if no link stirs.
  using Step = std::function<std::optional<std::chrono::duration<double>>()>;
  // Whether to take in the next connection now, told how full the system's queue is. Until it is,
  // connections wait in that queue; it is asked again after each step, and at least every 10 ms,
  // since the queue fills without a word.
  using Admits = std::function<bool(const ListenQueue& queue)>;

  // Port 0 picks a free one. Throws std::runtime_error when the address cannot be listened on.
  // From here on SIGINT and SIGTERM end `Run` instead of the process. The host must outlive
  // every link it hands out. `log` is told when connections cannot be accepted, and why.
  TcpHost(const std::string& address, int port, TcpLimits limits = {}, PacedReport::Log log = {});
  ~TcpHost();

  int Port() const;
  // Calls `step` after everything that happens on a link, and when the time it named has come.
  // Without `admits`, takes in every connection as soon as it comes.
  void Run(const Accept& accept, const Step& step, const Admits& admits = {});
  // Ends `Run`; any thread may call it.
  void Stop();

 private:
  struct Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace varnock::net
