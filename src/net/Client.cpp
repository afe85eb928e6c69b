/*
 * Turns the lines of a link into events, one for each `Poll`, and requests into lines. `Poll`
 * first reports whether the link opened; from then on it decodes lines, and `Track` updates the
 * user and room before the caller sees the event. Requests go through `Send`, which drops them
 * until `Poll` has reported the open link. `Disconnect` clears this state before a new connection,
 * after a failure and after a loss.
 */
#include "net/Client.h"

namespace varnock::net {
namespace {

// A missing code becomes 0 and a missing message stays empty, but a value of the wrong type
// throws, and `Read` then drops the line.
Event ErrorEvent(EventType type, const Object& line) {
  return {.type = type,
          .errorCode = line.FindInt("errorCode").value_or(0),
          .errorMessage = line.FindString("errorMessage").value_or("")};
}

Event ChatEvent(EventType type, const Object& line) {
  const Object* data = line.FindObject("data");
  // `data` points into the decoded line, which ends with `Read`, so the event takes a copy.
  return {.type = type,
          .sender = line.FindInt("sender"),
          .message = line.GetString("message"),
          .data = data ? *data : Object()};
}

std::optional<Event> ToEvent(std::string_view kind, const Object& line) {
  if (kind == "response") {
    return Event{.type = EventType::ExtensionResponse,
                 .room = line.FindString("room"),
                 .cmd = line.GetString("cmd"),
                 .params = line.GetObject("params")};
  }
  if (kind == "userExit") {
    return Event{.type = EventType::UserExitRoom,
                 .room = line.FindString("room"),
                 .user = line.FindInt("user")};
  }
  if (kind == "login") return Event{.type = EventType::Login, .user = line.GetInt("user")};
  if (kind == "loginError") return ErrorEvent(EventType::LoginError, line);
  if (kind == "logout") return Event{.type = EventType::Logout};
  if (kind == "roomJoin") return Event{.type = EventType::RoomJoin, .room = line.GetString("room")};
  if (kind == "roomJoinError") return ErrorEvent(EventType::RoomJoinError, line);
  if (kind == "publicMessage") return ChatEvent(EventType::PublicMessage, line);
  if (kind == "privateMessage") return ChatEvent(EventType::PrivateMessage, line);
  return std::nullopt;
}

}  // namespace

void Client::Connect(ClientConfig config) {
  Disconnect();
  config_ = std::move(config);
  link_ = dialer_(config_.host, config_.port);
  // Set before the call below, so that a change between the two is told twice rather than missed.
  link_->OnActivity(config_.onEventQueued);
  // The link may have opened or failed before it had anyone to tell.
  if (config_.onEventQueued) config_.onEventQueued();
}

void Client::Disconnect() {
  if (const auto link = std::exchange(link_, nullptr)) {
    // Closing marks the link as ended, which would otherwise notify the owner of its own
    // disconnect.
    link->OnActivity(nullptr);
    link->Close();
  }
  connected_ = false;
  myself_.reset();
  lastJoinedRoom_.reset();
}

std::optional<Event> Client::Poll() {
  if (!link_) return std::nullopt;
  if (!connected_) return PollConnection();
  // A line that yields no event must not hide the next one, so reading goes on until an event or
  // an empty queue.
  while (const auto line = link_->Receive()) {
    if (auto event = Read(*line)) return event;
  }
  // A closed link is reported only once its queue is empty. A line that slips in after the loop
  // makes this false and waits for the next poll.
  if (!link_->IsSpent()) return std::nullopt;
  // Drops the link, so that later polls return nothing and the loss is told once.
  Disconnect();
  return Event{.type = EventType::ConnectionLost};
}

std::optional<Event> Client::PollConnection() {
  const Link::State state = link_->GetState();
  if (state == Link::State::Connecting) return std::nullopt;
  // A link that opened and closed before this poll still counts as connected: its queued lines are
  // read first, and `ConnectionLost` follows.
  connected_ = state != Link::State::Failed;
  if (!connected_) Disconnect();
  return Event{.type = EventType::Connection, .success = connected_};
}

std::optional<Event> Client::Read(std::string_view line) {
  try {
    const Object message = Decode(line);
    const std::string& kind = message.GetString("event");
    auto event = ToEvent(kind, message);
    if (event) {
      Trace("received", kind);
      Track(*event);
    }
    return event;
  } catch (const BadData& error) {
    // Reached for a malformed line, a missing "event" and a missing or mistyped field. An unknown
    // kind yields nothing without coming here.
    Trace("dropped", error.what());
    return std::nullopt;
  }
}

void Client::Track(const Event& event) {
  if (event.type == EventType::Login) myself_ = event.user;
  if (event.type == EventType::Logout) myself_.reset();
  if (event.type == EventType::RoomJoin) lastJoinedRoom_ = event.room;

  // An exit without a user counts as the local user's. If `myself_` is 7, an exit of 9 from the
  // last room changes nothing, while one of 7 or of nobody named clears it.
  const bool leftLastRoom = event.type == EventType::UserExitRoom &&
                            (!event.user || event.user == myself_) && event.room == lastJoinedRoom_;
  if (leftLastRoom || event.type == EventType::Logout) lastJoinedRoom_.reset();
}

void Client::Login(Object params) {
  Send({{"op", "login"}, {"zone", config_.zone}, {"params", std::move(params)}});
}

void Client::Logout() { Send({{"op", "logout"}}); }
void Client::Subscribe(std::string_view group) { Send({{"op", "subscribe"}, {"group", group}}); }
void Client::JoinRoom(std::string_view room) { Send({{"op", "join"}, {"room", room}}); }

void Client::LeaveRoom(std::string_view room) {
  Send({{"op", "leave"}, {"room", room}});
  // Clears the room without waiting for the server's answer. It comes after the send because
  // `room` may view this very string.
  if (lastJoinedRoom_ == room) lastJoinedRoom_.reset();
}

void Client::Request(std::string_view name, Object params, const std::optional<std::string>& room) {
  Object request{{"op", "request"}, {"name", name}};
  if (room) request.Put("room", *room);
  Send(request.Put("params", std::move(params)));
}

void Client::PublicMessage(std::string_view message, Object data) {
  Send({{"op", "message"}, {"message", message}, {"data", std::move(data)}});
}

void Client::PrivateMessage(std::string_view message, int to, Object data) {
  Send({{"op", "message"}, {"message", message}, {"data", std::move(data)}, {"to", to}});
}

void Client::Send(const Object& message) {
  if (!connected_) return;
  // Each message needs an "op": without one this throws, even with tracing off.
  Trace("sent", message.GetString("op"));
  link_->Send(Encode(message));
}

void Client::Trace(std::string_view direction, std::string_view kind) const {
  if (config_.debug && config_.log) config_.log(std::string(direction).append(": ").append(kind));
}

}  // namespace varnock::net
