#pragma once

#include "net/Link.h"
#include "net/Object.h"
#include "net/Wire.h"

namespace varnock::net {

enum class EventType {
  Connection,       // success
  EncryptionReady,  // success, errorMessage; never raised, since no link encrypts
  ConnectionLost,
  Login,       // user
  LoginError,  // errorCode, errorMessage
  Logout,
  RoomJoin,           // room
  RoomJoinError,      // errorCode, errorMessage
  UserExitRoom,       // room, user (may be absent)
  ExtensionResponse,  // cmd, params, room (absent for a reply of the zone)
  PublicMessage,      // sender, message, data
  PrivateMessage,     // sender, message, data
};

// Something that happened on the connection. `EventType` says which fields are filled.
struct Event {
  EventType type = EventType::Connection;
  bool success = false;
  std::optional<std::string> room{};
  std::optional<int> user{};
  std::string cmd{};
  Object params{};
  std::optional<int> sender{};
  std::string message{};
  Object data{};
  int errorCode = 0;
  std::string errorMessage{};
};

struct ClientConfig {
  std::string host{};
  int port = kDefaultPort;
  std::string zone{};
  // Traces the kind of each message to `log`, never its content, which may hold a token or key.
  bool debug = false;
  std::function<void(const std::string& line)> log{};
  // Runs, possibly on another thread, when `Poll` may have something new.
  std::function<void()> onEventQueued{};
};

// One connection to the game server, used from one thread. Its state changes as events are polled,
// and it calls no handler itself, so whoever handles an event may destroy the client.
class Client {
 public:
  explicit Client(Dialer dialer) : dialer_(std::move(dialer)) {}
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  ~Client() { Disconnect(); }

  // Returns at once; a `Connection` event tells the outcome.
  void Connect(ClientConfig config);
  // Closes the connection. No further event follows.
  void Disconnect();
  // The next queued event. Lines that cannot be understood are skipped.
  std::optional<Event> Poll();

  bool IsConnecting() const { return link_ && !connected_; }
  bool IsConnected() const { return connected_; }
  // The local user's id, from the login on.
  std::optional<int> Myself() const { return myself_; }
  const std::optional<std::string>& LastJoinedRoom() const { return lastJoinedRoom_; }

  // Requests. They are dropped while the client is not connected.
  void Login(Object params);
  void Logout();
  void Subscribe(std::string_view group);
  void JoinRoom(std::string_view room);
  void LeaveRoom(std::string_view room);
  // An extension request to `room`, or to the zone when there is none.
  void Request(std::string_view name, Object params, const std::optional<std::string>& room);
  void PublicMessage(std::string_view message, Object data);
  void PrivateMessage(std::string_view message, int to, Object data);

 private:
  std::optional<Event> PollConnection();
  std::optional<Event> Read(std::string_view line);
  void Track(const Event& event);
  void Send(const Object& message);
  void Trace(std::string_view direction, std::string_view kind) const;

  Dialer dialer_;
  ClientConfig config_;
  std::shared_ptr<Link> link_;
  bool connected_ = false;
  std::optional<int> myself_;
  std::optional<std::string> lastJoinedRoom_;
};

}  // namespace varnock::net
