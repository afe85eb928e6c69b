#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "net/MemoryLink.h"
#include "net/Wire.h"
#include "server/Server.h"

namespace varnock::test {

// A login that the rig's server accepts, with `extra` among its parameters.
net::Object LoginMessage(net::Object extra = {});

// A reply "701" as a client got it.
struct Reply {
  int action = 0;
  net::Object params;
  std::optional<std::string> room;
  server::Seconds time = 0;
};

class ServerRig;

// A client that speaks the wire format directly. Whatever it sends is handled at once.
class Peer {
 public:
  Peer(ServerRig& rig, std::shared_ptr<net::Link> link) : rig_(rig), link_(std::move(link)) {}

  void SendLine(std::string_view line);
  void Send(const net::Object& message) { SendLine(net::Encode(message)); }
  // To the room joined last.
  void Command(int cmd, net::Object data = {});
  void Join(std::string_view name);
  // Joins the room and sends the ready command with `lid` and `extra`.
  void Sit(std::string_view name, int lid, net::Object extra = {});
  void Leave();
  // Drops the connection.
  void Cut();
  bool IsConnected() const { return link_->GetState() == net::Link::State::Open; }

  std::vector<Reply> Replies(int action) const;
  // The latest reply with that action; throws when there is none.
  net::Object Last(int action) const;
  std::vector<int> Actions() const;
  // The lines with that "event".
  std::vector<net::Object> Events(std::string_view kind) const;
  void Clear();

  server::AccountId id = 0;
  std::string token;
  int lid = -1;
  std::optional<std::string> room;
  std::vector<net::Object> lines;
  std::vector<Reply> replies;
  // Called for each reply as it comes; it may send.
  std::function<void(const Reply&)> onReply;

 private:
  friend class ServerRig;
  bool Collect();

  ServerRig& rig_;
  std::shared_ptr<net::Link> link_;
};

// A server on a virtual clock. An error that it logs fails the test, unless taken from `errors`.
class ServerRig {
 public:
  static constexpr const char* kAppId = "test-app";
  static constexpr const char* kApiKey = "test-key";

  explicit ServerRig(std::uint64_t seed = 1, const std::filesystem::path& dataFolder = {});
  ~ServerRig();

  // From that address, as the server sees it.
  Peer& Connect(std::string address = {});
  // Connects and logs in as a new guest.
  Peer& SignIn(const std::string& name = "");
  // A new connection to the account of `earlier`.
  Peer& SignInAgain(const Peer& earlier);

  // Runs every timer at its own time.
  void Wait(server::Seconds duration);
  // The same, but as a host that sleeps does: the server hears of the time only at its deadlines,
  // or once a peer stirs.
  void Idle(server::Seconds duration);
  // Runs until `peer` gets a further reply with that action, and returns it. Throws if none comes.
  net::Object Await(const Peer& peer, int action, server::Seconds limit = 3600);
  server::Seconds Now() const { return now_; }

  // The stored balance.
  int Chips(const Peer& peer);
  void SetChips(const Peer& peer, int chips);

  std::vector<std::string> errors;
  server::Server server;

 private:
  friend class Peer;
  Peer& Login(net::Object params);
  bool Step(server::Seconds until, bool wakesAtUntil = true);
  void Settle();

  server::Seconds now_ = 0;
  bool isSettling_ = false;
  std::deque<Peer> peers_;
};

}  // namespace varnock::test
