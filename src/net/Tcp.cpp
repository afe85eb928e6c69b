#include "net/Tcp.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>

#include <array>
#include <asio.hpp>
#include <csignal>
#include <future>
#include <thread>

#include "net/Wire.h"

namespace varnock::net {
namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kReadBytes = 2048;
// Room for a login and what may come with it, but not for a flood that would hold up the thread.
constexpr std::size_t kTakeInBytes = 65536;
constexpr std::chrono::milliseconds kFarewellWait{20};
constexpr std::chrono::milliseconds kLeastWait{1};
constexpr std::chrono::milliseconds kAcceptRetry{100};
// How often a queue that is left waiting is looked at again.
constexpr std::chrono::milliseconds kQueueLook{10};
constexpr std::chrono::seconds kAcceptReportEvery{5};

// Lines over one socket. Everything here runs on the socket's thread; the pending operations keep
// the stream alive until it has hung up.
class Stream : public std::enable_shared_from_this<Stream> {
 public:
  struct Owner {
    virtual ~Owner() = default;
    // False refuses the line, and ends the connection.
    virtual bool OnLine(std::string line) = 0;
    // After each read: whether a line has begun and not yet ended.
    virtual void OnMidLine(bool /*isMidLine*/) {}
    virtual void OnEnd() = 0;
  };

  Stream(tcp::socket socket, const TcpLimits& limits)
      : socket_(std::move(socket)), silence_(socket_.get_executor()), limits_(limits) {}

  void Start(std::weak_ptr<Owner> owner) {
    owner_ = std::move(owner);
    asio::error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
    socket_.non_blocking(true, ignored);
    lastHeard_ = Clock::now();
    WatchSilence();
    // Once the owner has set the link up.
    asio::post(socket_.get_executor(), [this, self = shared_from_this()] { Read(); });
  }

  // Reads at once what has arrived, as far as `most` bytes. Only this stream reads the socket, and
  // only when it is called, so that an early call takes nothing out of turn.
  void TakeIn(std::size_t most) {
    for (std::size_t taken = 0; taken < most && ReadChunk(); taken += chunk_.size()) {
    }
  }

  void Send(std::string_view line) {
    if (finishing_ || !socket_.is_open()) return;
    const std::size_t most = restricted_ ? limits_.restrictedBacklogBytes : limits_.backlogBytes;
    if (queued_.size() + writing_.size() > most) return HangUp();
    queued_.append(line).push_back('\n');
    if (writing_.empty()) Write();
  }

  void Restrict(bool restricted) { restricted_ = restricted; }

  // Hangs up once everything queued has been written.
  void Finish() {
    finishing_ = true;
    if (writing_.empty()) HangUp();
  }

 private:
  // The socket tells only of bytes that arrive after a wait has begun, so it is read until it has
  // no more before waiting, a chunk at a time among the other work.
  void Read() {
    if (ReadChunk()) {
      asio::post(socket_.get_executor(), [this, self = shared_from_this()] { Read(); });
      return;
    }
    if (finishing_ || !socket_.is_open()) return;
    socket_.async_wait(tcp::socket::wait_read,
                       [this, self = shared_from_this()](asio::error_code error) {
                         if (finishing_) return;
                         if (error) return HangUp();
                         Read();
                       });
  }

  // True when a whole chunk came, so that more may be waiting.
  bool ReadChunk() {
    if (finishing_ || !socket_.is_open()) return false;
    asio::error_code error;
    const std::size_t size = socket_.read_some(asio::buffer(chunk_), error);
    if (error == asio::error::would_block) return false;
    if (error || !Split({chunk_.data(), size})) {
      HangUp();
      return false;
    }
    lastHeard_ = Clock::now();
    return size == chunk_.size();
  }

  bool Split(std::string_view bytes) {
    const auto owner = owner_.lock();
    if (!owner) return false;
    const std::size_t longest = restricted_ ? limits_.restrictedLineBytes : kMaxLineBytes;
    for (;;) {
      const std::size_t end = bytes.find('\n');
      partial_.append(bytes.substr(0, end));
      if (partial_.size() > longest) return false;
      if (end == std::string_view::npos) break;
      if (!owner->OnLine(std::exchange(partial_, {}))) return false;
      bytes.remove_prefix(end + 1);
    }
    owner->OnMidLine(!partial_.empty());
    return true;
  }

  void Write() {
    writing_ = std::exchange(queued_, {});
    asio::async_write(socket_, asio::buffer(writing_),
                      [this, self = shared_from_this()](asio::error_code error, std::size_t) {
                        writing_.clear();
                        if (!error && !queued_.empty()) return Write();
                        if (error || finishing_) HangUp();
                      });
  }

  void WatchSilence() {
    silence_.expires_at(lastHeard_ + limits_.silence);
    silence_.async_wait([this, self = shared_from_this()](asio::error_code error) {
      if (error || !socket_.is_open()) return;
      if (Clock::now() >= lastHeard_ + limits_.silence) return HangUp();
      WatchSilence();
    });
  }

  void HangUp() {
    asio::error_code ignored;
    socket_.close(ignored);
    silence_.cancel();
    if (const auto owner = std::exchange(owner_, {}).lock()) owner->OnEnd();
  }

  tcp::socket socket_;
  asio::steady_timer silence_;
  TcpLimits limits_;
  std::weak_ptr<Owner> owner_;
  Clock::time_point lastHeard_;
  std::array<char, kReadBytes> chunk_{};
  std::string partial_;
  std::string queued_;
  std::string writing_;
  bool restricted_ = false;
  bool finishing_ = false;
};

// The server's end of a connection.
class AcceptedLink final : public Link, public Stream::Owner {
 public:
  AcceptedLink(std::shared_ptr<Stream> stream, std::string address)
      : Link(State::Open), stream_(std::move(stream)), address_(std::move(address)) {}
  ~AcceptedLink() override { Close(); }

  void Send(std::string_view line) override { stream_->Send(line); }
  void Close() override {
    MarkEnded();
    stream_->Finish();
  }
  std::string Address() const override { return address_; }
  void Restrict(bool restricted) override { stream_->Restrict(restricted); }
  void TakeIn() override { stream_->TakeIn(kTakeInBytes); }

 private:
  bool OnLine(std::string line) override {
    Deliver(std::move(line));
    return true;
  }
  void OnMidLine(bool isMidLine) override { MarkMidLine(isMidLine); }
  void OnEnd() override { MarkEnded(); }

  std::shared_ptr<Stream> stream_;
  std::string address_;
};

// The client's end. `Send` and `Close` hand their work to the thread that is inside `Run`.
class DialledLink final : public Link,
                          public Stream::Owner,
                          public std::enable_shared_from_this<DialledLink> {
 public:
  explicit DialledLink(const TcpLimits& limits) : Link(State::Connecting), limits_(limits) {}

  void Run(const std::string& host, int port) {
    timer_.expires_after(limits_.connect);
    timer_.async_wait([this](asio::error_code error) {
      if (!error && !stream_) OnEnd();
    });
    resolver_.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
                            [this](asio::error_code error, const tcp::resolver::results_type& to) {
                              if (error || GetState() != State::Connecting) return OnEnd();
                              Connect(to);
                            });
    context_.run();
  }

  void Send(std::string_view line) override {
    if (GetState() != State::Open) return;
    asio::post(context_, [this, text = std::string(line)] { stream_->Send(text); });
  }

  void Close() override {
    MarkEnded();
    asio::post(context_, [this] {
      if (stream_) stream_->Finish();
      OnEnd();
    });
  }

 private:
  void Connect(const tcp::resolver::results_type& addresses) {
    asio::async_connect(socket_, addresses, [this](asio::error_code error, const tcp::endpoint&) {
      if (error || GetState() != State::Connecting) return OnEnd();
      stream_ = std::make_shared<Stream>(std::move(socket_), limits_);
      MarkOpen();
      stream_->Start(shared_from_this());
      PingLater();
    });
  }

  void PingLater() {
    timer_.expires_after(limits_.ping);
    timer_.async_wait([this](asio::error_code error) {
      if (error || GetState() != State::Open) return;
      stream_->Send(kPingLine);
      PingLater();
    });
  }

  // A pong has done its work by arriving; queueing it would wake a sleeping game for nothing.
  bool OnLine(std::string line) override {
    if (line != kPongLine) Deliver(std::move(line));
    return UnreadBytes() <= limits_.backlogBytes;
  }

  void OnEnd() override {
    MarkEnded();
    asio::error_code ignored;
    socket_.close(ignored);
    resolver_.cancel();
    timer_.cancel();
  }

  TcpLimits limits_;
  asio::io_context context_;
  tcp::resolver resolver_{context_};
  tcp::socket socket_{context_};
  asio::steady_timer timer_{context_};
  std::shared_ptr<Stream> stream_;
};

// Runs a link's thread for as long as the link is in use.
class LinkThread {
 public:
  LinkThread(std::shared_ptr<DialledLink> link, const std::string& host, int port)
      : link_(std::move(link)) {
    std::packaged_task<void()> run([link = link_, host, port] { link->Run(host, port); });
    ended_ = run.get_future();
    thread_ = std::thread(std::move(run));
  }

  // A name lookup cannot be interrupted, so a thread that is still busy is left to end by itself.
  ~LinkThread() {
    link_->OnActivity(nullptr);
    link_->Close();
    if (ended_.wait_for(kFarewellWait) == std::future_status::ready) {
      thread_.join();
    } else {
      thread_.detach();
    }
  }

 private:
  std::shared_ptr<DialledLink> link_;
  std::future<void> ended_;
  std::thread thread_;
};

}  // namespace

Dialer TcpDialer(TcpLimits limits) {
  return [limits](const std::string& host, int port) {
    const auto link = std::make_shared<DialledLink>(limits);
    return std::shared_ptr<Link>(std::make_shared<LinkThread>(link, host, port), link.get());
  };
}

void PacedReport::Note(Clock::time_point at, const std::string& failure) {
  if (lastTold_ && at < *lastTold_ + every_) {
    ++untold_;
    return;
  }
  if (!log_) return;
  log_(untold_ == 0 ? failure
                    : fmt::format("{} ({} more since the last report)", failure, untold_));
  lastTold_ = at;
  untold_ = 0;
}

struct TcpHost::Listener {
  explicit Listener(PacedReport::Log log) : failures(std::move(log), kAcceptReportEvery) {}

  TcpLimits limits;
  asio::io_context context{1};
  tcp::acceptor acceptor{context};
  asio::steady_timer retry{context};
  asio::signal_set signals{context, SIGINT, SIGTERM};
  PacedReport failures;

  // While an accept or a retry is under way.
  bool isAccepting = false;

  void AcceptNext(const Accept& accept) {
    isAccepting = true;
    acceptor.async_accept([this, &accept](asio::error_code error, tcp::socket socket) {
      if (error) {
        failures.Note(Clock::now(), "cannot accept a connection: " + error.message());
        return RetryLater();
      }
      isAccepting = false;
      asio::error_code gone;
      const std::string address = socket.remote_endpoint(gone).address().to_string();
      const auto stream = std::make_shared<Stream>(std::move(socket), limits);
      const auto link = std::make_shared<AcceptedLink>(stream, address);
      stream->Start(link);
      accept(link);
    });
  }

  // Out of file handles, accepting again at once would spin.
  void RetryLater() {
    retry.expires_after(kAcceptRetry);
    retry.async_wait([this](asio::error_code) { isAccepting = false; });
  }

  // For a listening socket, the system tells the length of its queue as the unacknowledged, and
  // its room as the selectively acknowledged.
  ListenQueue Queue() {
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(acceptor.native_handle(), IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return {};
    return {.waiting = info.tcpi_unacked, .room = info.tcpi_sacked};
  }
};

TcpHost::TcpHost(const std::string& address, int port, TcpLimits limits, PacedReport::Log log)
    : listener_(std::make_unique<Listener>(std::move(log))) {
  listener_->limits = limits;
  try {
    const auto found = tcp::resolver(listener_->context).resolve(address, std::to_string(port));
    listener_->acceptor = tcp::acceptor(listener_->context, found.begin()->endpoint());
  } catch (const asio::system_error& error) {
    throw std::runtime_error(
        fmt::format("cannot listen on {}:{}: {}", address, port, error.code().message()));
  }
}

TcpHost::~TcpHost() = default;

int TcpHost::Port() const { return listener_->acceptor.local_endpoint().port(); }

void TcpHost::Run(const Accept& accept, const Step& step, const Admits& admits) {
  asio::io_context& context = listener_->context;
  listener_->signals.async_wait([this](asio::error_code, int) { Stop(); });
  while (!context.stopped()) {
    auto wait = step();
    if (!listener_->isAccepting) {
      if (!admits || admits(listener_->Queue())) {
        listener_->AcceptNext(accept);
      } else {
        wait = std::min<std::chrono::duration<double>>(wait.value_or(kQueueLook), kQueueLook);
      }
    }
    if (wait) {
      // With no time at all it would return without looking at the sockets.
      context.run_one_for(
          std::max(std::chrono::ceil<std::chrono::milliseconds>(*wait), kLeastWait));
    } else {
      context.run_one();
    }
  }
}

void TcpHost::Stop() { listener_->context.stop(); }

}  // namespace varnock::net
