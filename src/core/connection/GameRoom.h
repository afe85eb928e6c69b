#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/connection/Connector.h"
#include "core/scene/SceneNames.h"

namespace varnock {

namespace Util {

// The one way out of a game: asks to leave the current room, without waiting for the answer, drops
// the room listeners of `homeName` and the chat listener, and loads the scene if one is given.
// `roomName` is the caller's own room; the connector knows which one it is in.
void LeaveRoom(std::string_view roomName, std::string_view homeName,
               const std::optional<std::string>& loadLevelName);

}  // namespace Util

// A game's place on the server, and the scene that it goes back to.
struct GameRoom {
  const char* name;
  const char* listenerSpace;
  const char* homeScene;

  // For a game's Awake. Only the home screen connects, so a game opened without it goes back there.
  // Tells whether it did.
  bool GoHomeIfNoClient() const;

  void Join() const;
  // `Listen(Bind(this, &Foo::onPlayerEnteredRoom), ...)`; a listener may be null. The joined room
  // is stored as the connector's current one before `onJoined` runs.
  void Listen(ListenerTable::Listener onJoined, ListenerTable::Listener onLeft,
              ListenerTable::Listener onResponse) const;
  void StopListening() const;
  void Leave() const { Util::LeaveRoom(name, listenerSpace, homeScene); }

  bool IsSourceOf(const net::Event& event) const { return event.room == name; }
};

inline constexpr GameRoom kTrickRoom{Constant::ROOM_VARNOCK, Constant::HOME_VARNOCK,
                                     kTrickHomeScene};
inline constexpr GameRoom kThreeCardRoom{Constant::ROOM_BLN, Constant::HOME_BLN, kMainScene};
inline constexpr GameRoom kWarRoom{Constant::ROOM_BET, Constant::HOME_BET, kMainScene};
inline constexpr GameRoom kClashRoom{Constant::ROOM_CLASH, Constant::HOME_CLASH, kMainScene};

// The "lid" by which a game knows its own player at a table. Each game scene draws one.
int DrawLocalId();

// Notes for the home screen why the server sent the player away. Lack of funds needs no text.
void NoteDisconnectionReason(int reason);

}  // namespace varnock
