#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace varnock::net {

// One end of a connection that carries lines of text. No call waits for the other end.
class Link {
 public:
  enum class State { Connecting, Open, Failed, Closed };

  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;
  virtual ~Link() = default;

  // Sends one line, given without its line break. Does nothing unless the link is open.
  virtual void Send(std::string_view line) = 0;
  // Ends the connection. What was sent before still arrives.
  virtual void Close() = 0;

  // The oldest line not yet taken. Lines that came before the link closed can still be taken.
  std::optional<std::string> Receive();
  // `Failed` means that it never opened.
  State GetState() const;
  // The link has closed or failed, and every line has been taken.
  bool IsSpent() const;
  // Part of a line has come, and not yet its end. Its first part counts as activity.
  bool IsMidLine() const;

  // Where the other end is, shared by every connection from there; empty within the process.
  virtual std::string Address() const { return {}; }
  // While restricted, the other end may send only short lines and leave only a little unread, as
  // befits a peer that has not signed in.
  virtual void Restrict(bool /*restricted*/) {}
  // Takes in at once what the other end has sent and this end has not yet read, so that `Receive`
  // has it; on the thread that serves the link.
  virtual void TakeIn() {}

  // `notify` runs when a line arrives or the state changes, on whichever thread that happens. It
  // must not call the link. Once replaced, it is not running and never runs again.
  void OnActivity(std::function<void()> notify);

 protected:
  explicit Link(State state) : state_(state) {}

  void Deliver(std::string line);
  void MarkOpen();
  void MarkEnded();
  void MarkMidLine(bool isMidLine);
  std::size_t UnreadBytes() const;

 private:
  mutable std::mutex mutex_;
  State state_;
  std::deque<std::string> lines_;
  std::size_t unreadBytes_ = 0;
  bool isMidLine_ = false;
  std::function<void()> notify_;
};

// The connections that have reached a server's port and wait in the system's queue to be taken in,
// and how many that queue holds before the system drops the next; 0 of 0 where it does not tell.
struct ListenQueue {
  std::size_t waiting = 0;
  std::size_t room = 0;
};

// Starts a connection to a server, and returns the client's end of it.
using Dialer = std::function<std::shared_ptr<Link>(const std::string& host, int port)>;

}  // namespace varnock::net
