#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/connection/Codes.h"
#include "core/connection/ListenerTable.h"
#include "engine/GameObject.h"
#include "net/Client.h"

namespace varnock {

namespace Constant {

struct ChatMessage {
  std::string message{};
  bool isPrivate = false;
  bool isMe = false;
  int uid = 0;  // The sender's "lid".
};

}  // namespace Constant

// Where the game server is, and how to get there.
struct ServerRoute {
  net::Dialer dialer{};  // TCP when empty.
  std::string host{};    // The "serverHost" setting when empty.
  int port = net::kDefaultPort;
  // Wakes a sleeping frame loop. It may be called from any thread.
  std::function<void()> wake{};
};

// The application's one link to the game server. It outlives scenes, so a listener must not hold
// its screen strongly: see Bind. Requests are dropped while there is no connection.
class Connector : public Component {
 public:
  template <class T>
  using Entries = std::vector<std::pair<std::string, T>>;
  using ChatListener = std::function<void(const Constant::ChatMessage&)>;

  struct COMMANDS {
    static constexpr char COMMANDS_BASE[] = "client_cmd";
    struct EXTRACT {
      static constexpr char COMMANDS_EXTRACT_CMD[] = "cmd";
      static constexpr char COMMANDS_EXTRACT_DATA[] = "data";
    };
  };
  static constexpr char GAME_ROOMS_GROUP_NAME[] = "games";

  static inline Ref<Connector> Instance;
  // The application sets it, and each new connection follows it.
  static inline ServerRoute route;

  bool useEncryption = false;
  bool bDebug = true;
  std::string GAME_ZONE_NAME = "Varnock";
  std::string GAME_ROOM_NAME = Constant::ROOM_VARNOCK;
  // None before the first connect, and after a disconnect. A lost connection leaves it in place.
  std::unique_ptr<net::Client> sfs;
  // The room that leaveRoom leaves. Each game's room-joined listener stores it.
  std::optional<std::string> currentRoom;

  bool IsConnected() const { return sfs && sfs->IsConnected(); }

  // Does nothing while connected or connecting. `room` becomes the default room.
  void connect(const std::optional<std::string>& room = std::nullopt);
  void disconnect();
  // Every login is a guest's, whatever `isGuest` says.
  void login(bool isGuest, const std::optional<std::string>& token,
             const Entries<std::optional<std::string>>& opts = {});
  void joinRoom(const std::optional<std::string>& room = std::nullopt);
  void leaveRoom();

  // To the room joined last: `SendCommand(600, {{"lid", localId}}, {{"tid", tableId}})`.
  void SendCommand(int cmd, const Entries<int>& iDic = {}, const Entries<std::string>& sDic = {},
                   const Entries<bool>& bDic = {});
  // To the user `to`, or to the whole room when that is 0.
  void sendMessage(std::string_view message, int from, int to);

  // The event names are those of Constant::LOCAL_EVENTS. ListenerTable gives the order of calls.
  void AddActionListener(std::string_view space, std::string_view evtName,
                         ListenerTable::Listener cb);
  void removeEventListener(std::string_view space, std::string_view evtName);
  void removeAllEventListeners(std::string_view space);

  // There is one chat listener for the whole application.
  void AddOnMessageListener(ChatListener cbMessage) { onMessage_ = std::move(cbMessage); }
  void RemoveMessageListener() { onMessage_ = nullptr; }

 private:
  void Awake() override;
  void Update() override;
  void OnApplicationQuit() override { disconnect(); }

  void Deliver(const net::Event& event);
  std::optional<std::string_view> LocalEventOf(const net::Event& event) const;
  void DeliverChat(const net::Event& event) const;

  ListenerTable events_;
  ChatListener onMessage_;
};

}  // namespace varnock
