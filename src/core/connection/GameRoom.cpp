/*
 * Takes a game into its server room and out again through the connector. Join notes the room as
 * the current one and asks to enter it, while Listen registers three room listeners under the
 * game's own space. LeaveRoom asks to leave, removes those listeners and may load another scene.
 * The remaining functions draw a local id and store the text that explains a disconnection.
 */
#include "core/connection/GameRoom.h"

#include <limits>

#include "core/profile/Settings.h"
#include "engine/Random.h"

namespace varnock {
namespace {

using namespace Constant::LOCAL_EVENTS;

// These must be the same names that Listen registers; one missing here would keep its listener
// after the game has gone.
void RemoveRoomListeners(std::string_view space) {
  for (const char* event : {ON_ROOM_JOIN, ON_ROOM_LEFT, ON_ROOM_EXTENSION_RESPONSE}) {
    Connector::Instance->removeEventListener(space, event);
  }
}

}  // namespace

void Util::LeaveRoom(std::string_view /*roomName*/, std::string_view homeName,
                     const std::optional<std::string>& loadLevelName) {
  // The answer can arrive only in a later Update, when the listeners below are gone, so the game's
  // own onLeft does not run for this request.
  Connector::Instance->leaveRoom();
  RemoveRoomListeners(homeName);
  Connector::Instance->RemoveMessageListener();
  if (loadLevelName) LoadScene(*loadLevelName);
}

bool GameRoom::GoHomeIfNoClient() const {
  // IsComingFromHome lets the game stay open even though there is no client yet.
  if (Connector::Instance->sfs || Settings::IsComingFromHome) return false;
  Leave();
  return true;
}

void GameRoom::Join() const {
  // Noted at once, or leaving before the server has answered would keep the player in the room.
  Connector::Instance->currentRoom = name;
  Connector::Instance->joinRoom(name);
}

void GameRoom::Listen(ListenerTable::Listener onJoined, ListenerTable::Listener onLeft,
                      ListenerTable::Listener onResponse) const {
  Connector& connector = *Connector::Instance;
  connector.AddActionListener(listenerSpace, ON_ROOM_JOIN,
                              [onJoined = std::move(onJoined)](const net::Event& event) {
                                Connector::Instance->currentRoom = event.room;
                                // The wrapper itself is never empty, so a null onJoined has to be
                                // caught here. The other two are stored as they are, and
                                // DispatchEvent skips them when null.
                                if (onJoined) onJoined(event);
                              });
  connector.AddActionListener(listenerSpace, ON_ROOM_LEFT, std::move(onLeft));
  connector.AddActionListener(listenerSpace, ON_ROOM_EXTENSION_RESPONSE, std::move(onResponse));
}

void GameRoom::StopListening() const { RemoveRoomListeners(listenerSpace); }

int DrawLocalId() { return Random::Range(0, std::numeric_limits<int>::max()); }

void NoteDisconnectionReason(int reason) {
  using namespace Constant::IN_GAME_COMMANDS::DISCONNECTION_REASONS;
  switch (reason) {
    // Leaves ReasonString as it was, whereas an unknown reason gets the general text.
    case NO_FUNDS: break;
    case TABLE_IS_FULL: Settings::ReasonString = "Table Full,\nCould not join."; break;
    case TABLE_NOT_AVAILABLE: Settings::ReasonString = "Could not Join Table."; break;
    default: Settings::ReasonString = "Disconnected from Table.";
  }
}

}  // namespace varnock
