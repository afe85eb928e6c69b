#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <unordered_map>
#include <vector>

#include "net/Link.h"
#include "server/Zone.h"

namespace varnock::server {

struct Config {
  // Where the accounts are kept; empty keeps them in memory.
  std::filesystem::path dataFolder{};
  // What a login must present.
  std::string appId{};
  std::string apiKey{};
  // Decides the deals and the computer's play, but never a token.
  std::uint64_t seed = 0;
  // Table time runs this many times faster than the time handed to `Advance`.
  double speed = 1;
  // The Unix time at which that time is 0, for the accounts' last login.
  std::int64_t epoch = 0;
  // Told of each error that closed a table or a connection.
  Log log{};
  // How many connections from one address may wait to sign in at once. One more pushes out the one
  // that has waited longest, once that one has had the time to log in.
  std::size_t strangersPerAddress = 2000;
  // How many may wait from all addresses together: well below the files that the server may have
  // open, so that signed-in players keep theirs. One more pushes out the one that has waited
  // longest, wherever it came from, in the same way.
  std::size_t strangersInAll = 10000;
  // How many may ever wait from all addresses together, however short a time they have waited:
  // well within the files that the server may open, so that a flood of connections that have not
  // yet had the time to log in cannot take them all. One more pushes out the one that has waited
  // longest from the address that has most waiting, at once, after what it has sent is served; but
  // newcomers are left a moment in the system's queue while that one may have its login on the way.
  std::size_t strangersAtMost = 20000;
};

// The game server, for one thread. It has no clock and no socket: its owner hands it links, and
// calls `Advance` every frame, or whenever a link stirs or the next deadline has come.
class Server {
 public:
  // Throws std::runtime_error when the accounts cannot be opened.
  explicit Server(Config config);
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;
  ~Server();

  // The link's time to sign in starts at the next `Advance`, however long ago the last one was.
  void Accept(std::shared_ptr<net::Link> link);
  // Connects a client in this process, over a net::MemoryLink. Not to be used once the server is
  // gone, though the links may outlive it.
  net::Dialer Dialer();

  // Handles every line that has arrived, then every timer due at `now`, which never goes back.
  void Advance(Seconds now);
  // When `Advance` next has work to do, if no link stirs before.
  std::optional<Seconds> NextDeadline() const;
  // False while as many wait to sign in as ever may, and the one who would go to make room has
  // been connected so short a time that its login may be on the way: newcomers are then best left
  // in the system's queue of connections, `queue`, but only while it has room to spare, and for
  // half a second at most at a stretch, until an `Advance` changes that, at the latest at
  // `NextDeadline`.
  bool TakesNewcomers(net::ListenQueue queue = {}) const;

  Services& GetServices() { return services_; }
  Zone& GetZone() { return zone_; }

 private:
  using SessionId = std::uint64_t;
  struct Session {
    std::shared_ptr<net::Link> link;
    std::string address;
    std::optional<AccountId> user{};
    // Since when it has been connected, and its place among those without an account: the lowest
    // came first. Neither changes when it logs out, so that no session stays young.
    Seconds connectedAt = 0;
    std::uint64_t strangerTurn = 0;
    // Since when it has had no account.
    Seconds strangerSince = 0;
    // When the line that has not ended yet began.
    std::optional<Seconds> lineBegan{};
  };

  void Serve(SessionId id);
  void WatchLine(SessionId id, bool hasTakenLines);
  void Handle(SessionId id, const net::Object& message);
  void Login(SessionId id, const net::Object& message);
  void Logout(Session& session, Departure departure);
  void Drop(SessionId id);
  void MarkStranger(SessionId id);
  void MarkKnown(SessionId id);
  void ForgetStranger(SessionId id);
  void MakeRoom();
  // The one who has waited longest of the address that has most waiting. There must be one.
  SessionId NextToGo() const;
  // While as many wait to sign in as ever may: until when newcomers should wait.
  std::optional<Seconds> FullUntil() const;
  // The same, no longer than half a second from when the door shut.
  std::optional<Seconds> ShutUntil() const;
  // Keep `crowds_` in step with an address's strangers: Unrank before they change, Rank after.
  void Rank(const std::string& address);
  void Unrank(const std::string& address);
  bool PushOut(SessionId id, bool whateverItsAge = false);
  // False when that closed it.
  bool ServeWhatHasCome(SessionId id);
  void DropLate();
  bool IsLate(const Session& session) const;

  Config config_;
  Services services_;
  Zone zone_{services_};
  Seconds now_ = 0;
  SessionId lastSession_ = 0;
  std::unordered_map<SessionId, Session> sessions_;
  std::unordered_map<AccountId, SessionId> sessionOf_;
  // Only sessions whose links have stirred are looked at, so idle ones cost nothing.
  std::deque<SessionId> stirred_;
  // Accepted since the last `Advance`.
  std::vector<SessionId> arrived_;
  // The sessions without an account, by turn, in all and by address.
  std::map<std::uint64_t, SessionId> strangersInAll_;
  std::unordered_map<std::string, std::map<std::uint64_t, SessionId>> strangers_;
  // The addresses with strangers by how many, most first, and then by the turn of their first.
  struct MostFirst {
    bool operator()(const std::pair<std::size_t, std::uint64_t>& a,
                    const std::pair<std::size_t, std::uint64_t>& b) const {
      return a.first != b.first ? a.first > b.first : a.second < b.second;
    }
  };
  std::map<std::pair<std::size_t, std::uint64_t>, std::string, MostFirst> crowds_;
  std::uint64_t lastTurn_ = 0;
  // Since when newcomers have been left waiting, and none taken in.
  std::optional<Seconds> shutSince_;
  // Addresses that may have more strangers than they may keep.
  std::vector<std::string> crowded_;
  // When to see whether a session is late to sign in or to end a line.
  std::multimap<Seconds, SessionId> checks_;
};

}  // namespace varnock::server
