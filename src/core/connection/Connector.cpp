/*
 * Carries the game's requests to the server and turns what comes back into local events. connect
 * builds a client from the route, and the request methods hand that client their work or do
 * nothing while there is none. Update polls the client each frame and passes each event to
 * Deliver, which sends chat to the single chat listener and other events, under a local name,
 * through the listener table. Listeners therefore run inside Update, and the client may be gone by
 * the time one of them returns.
 */
#include "core/connection/Connector.h"

#include "engine/Errors.h"
#include "engine/Time.h"
#include "foundation/util/ParseNumber.h"
#include "net/Tcp.h"
#include "platform/Platform.h"

namespace varnock {
namespace {

// A server that never stops sending must not stop the frames.
constexpr int kMostEventsPerFrame = 256;

template <class T>
void PutEach(net::Object& object, const Connector::Entries<T>& entries) {
  for (const auto& [key, value] : entries) object.Put(key, value);
}

// The command arrives as text. Text that does not parse counts as 0 and goes through the same
// switch, and a number without a case gives nullopt, so that Deliver calls no listener.
std::optional<std::string_view> LocalEventOfResponse(const std::string& cmd) {
  switch (ParseNumber<int>(cmd).value_or(0)) {
    case Constant::SERVER_COMMAND::ON_SERVER_GAME_MESSAGE:
      return Constant::LOCAL_EVENTS::ON_ROOM_EXTENSION_RESPONSE;
    case Constant::SERVER_COMMAND::ON_PLAYER_READY_ACK:
      return Constant::LOCAL_EVENTS::ON_PLAYER_READY;
    default: return std::nullopt;
  }
}

}  // namespace

void Connector::Awake() {
  // Other code reaches the connector through Instance, so this has to run before any of it.
  Instance = this;
  KeepAcrossScenes(this);
}

void Connector::connect(const std::optional<std::string>& room) {
  // The return comes before `room` is stored, so a call made while a client is connecting leaves
  // the default room as it was.
  if (sfs && (sfs->IsConnected() || sfs->IsConnecting())) return;
  if (room) GAME_ROOM_NAME = *room;

  // The assignment destroys a client that a lost connection left behind. The listeners live in the
  // connector, not in the client, and so carry over to the new one.
  sfs = std::make_unique<net::Client>(route.dialer ? route.dialer : net::TcpDialer());
  sfs->Connect({.host = route.host.empty() ? platform::Setting("serverHost") : route.host,
                .port = route.port,
                .zone = GAME_ZONE_NAME,
                .debug = bDebug,
                .onEventQueued = route.wake});
}

void Connector::disconnect() {
  if (IsConnected()) sfs.reset();
}

void Connector::login(bool /*isGuest*/, const std::optional<std::string>& token,
                      const Entries<std::optional<std::string>>& opts) {
  net::Object params;
  if (token) params.Put("utoken", *token);
  for (const auto& [key, value] : opts) {
    // An entry without a value is left out of the request altogether. With a usable stored token,
    // SendLogin leaves "username" unset, so the server sees "name" and "avatar" but no "username"
    // key.
    if (value) params.Put(key, *value);
  }
  params.Put("isGuest", true);
  if (sfs) sfs->Login(std::move(params));
}

// Does not touch currentRoom: GameRoom::Join sets it before it calls this.
void Connector::joinRoom(const std::optional<std::string>& room) {
  if (!sfs) return;
  sfs->Subscribe(GAME_ROOMS_GROUP_NAME);
  sfs->JoinRoom(room.value_or(GAME_ROOM_NAME));
}

void Connector::leaveRoom() {
  if (sfs && currentRoom) sfs->LeaveRoom(*currentRoom);
}

void Connector::SendCommand(int cmd, const Entries<int>& iDic, const Entries<std::string>& sDic,
                            const Entries<bool>& bDic) {
  if (!sfs) return;
  // The three lists end up in one flat object, so a key should appear in just one of them.
  // `SendCommand(600, {{"lid", 7}}, {{"tid", "a"}})` sends 600 as "cmd", and "lid" 7 beside "tid"
  // "a" within "data".
  net::Object data;
  PutEach(data, iDic);
  PutEach(data, sDic);
  PutEach(data, bDic);
  sfs->Request(COMMANDS::COMMANDS_BASE,
               {{COMMANDS::EXTRACT::COMMANDS_EXTRACT_CMD, cmd},
                {COMMANDS::EXTRACT::COMMANDS_EXTRACT_DATA, std::move(data)}},
               sfs->LastJoinedRoom());
}

void Connector::sendMessage(std::string_view message, int from, int to) {
  if (!sfs) return;
  // DeliverChat reads the same "uid" key on the receiving side, so the two must change together.
  const net::Object data{{"uid", from}};
  if (to == 0) {
    sfs->PublicMessage(message, data);
  } else {
    sfs->PrivateMessage(message, to, data);
  }
}

void Connector::AddActionListener(std::string_view space, std::string_view evtName,
                                  ListenerTable::Listener cb) {
  events_.Add(space, evtName, std::move(cb));
}

void Connector::removeEventListener(std::string_view space, std::string_view evtName) {
  events_.Remove(space, evtName);
}

void Connector::removeAllEventListeners(std::string_view space) { events_.RemoveAll(space); }

// Events beyond the limit wait for a later frame: of 300 queued, 256 are handled now and 44 in the
// next.
void Connector::Update() {
  // A listener may drop or replace the client, so it is looked up for every event.
  for (int count = 0; sfs && count < kMostEventsPerFrame; ++count) {
    const std::optional<net::Event> event = sfs->Poll();
    if (!event) return;
    Time::KeepAwake();
    // The guard goes round one event, not round the loop, so that an exception from one listener
    // does not cost the events behind it.
    Errors::Catch("server event", [&] { Deliver(*event); });
  }
}

void Connector::Deliver(const net::Event& event) {
  // Chat is split off first, because LocalEventOf has no name for it.
  if (event.type == net::EventType::PublicMessage || event.type == net::EventType::PrivateMessage) {
    DeliverChat(event);
  } else if (const std::optional<std::string_view> name = LocalEventOf(event)) {
    events_.DispatchEvent(*name, event);
  }
}

// Needs a client, since the exit case asks it who the player is. Update makes sure of that before
// each event.
std::optional<std::string_view> Connector::LocalEventOf(const net::Event& event) const {
  using namespace Constant::LOCAL_EVENTS;
  using net::EventType;
  switch (event.type) {
    case EventType::Connection:
      if (event.success) return ON_CONNECTION_SUCCESS;
      return ON_CONNECTION_FAILED;
    case EventType::EncryptionReady:
      if (useEncryption && event.success) return ON_CONNECTION_SUCCESS;
      break;
    case EventType::ConnectionLost: return ON_CONNECTION_LOST;
    case EventType::Login: return ON_LOGIN_SUCCESS;
    case EventType::LoginError: return ON_LOGIN_FAILED;
    case EventType::Logout: return ON_LOGOUT;
    case EventType::RoomJoin: return ON_ROOM_JOIN;
    case EventType::RoomJoinError: return ON_ROOM_JOIN_ERROR;
    case EventType::UserExitRoom:
      // An exit that names no user counts as the player's own. Another user's exit gets no name,
      // and so reaches no listener.
      if (!event.user || event.user == sfs->Myself()) return ON_ROOM_LEFT;
      break;
    case EventType::ExtensionResponse: return LocalEventOfResponse(event.cmd);
    case EventType::PublicMessage:
    case EventType::PrivateMessage: break;
  }
  return std::nullopt;
}

void Connector::DeliverChat(const net::Event& event) const {
  // A copy, since the listener may remove itself.
  const ChatListener listener = onMessage_;
  // Without a listener the message is dropped, not kept for a later one.
  if (!listener) return;
  // A message without a sender is never the player's own, and one without a "uid" is passed on
  // with 0.
  listener({.message = event.message,
            .isPrivate = event.type == net::EventType::PrivateMessage,
            .isMe = event.sender && event.sender == sfs->Myself(),
            .uid = event.data.FindInt("uid").value_or(0)});
}

}  // namespace varnock
