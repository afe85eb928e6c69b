/*
 * Links the table to the server: it registers the listeners, reports the player ready on entering
 * the room, and turns each reply into a call on the game manager. A reply must carry an action and
 * a table, and then the keys its action needs, before HandleReply sees it. The table is replaced
 * and turned to the local player's view first, because the handlers look up seats in it.
 */
#include <algorithm>

#include "core/connection/GameRoom.h"
#include "core/profile/PlayerProfile.h"
#include "core/profile/Settings.h"
#include "trickgame/VN_InGameManager.h"
#include "trickgame/online/ReplyTexts.h"

namespace varnock {
namespace {

using namespace Constant::IN_GAME_COMMANDS::HANDLE;

constexpr char kHomeListeners[] = "HOME";
constexpr char kPrivateTableConfig[] =
    R"({"minPlayers":4,"waitingTimeout":120000,"private":true,"rounds":3,"target":10})";

// Nothing asks for a public table.
Connector::Entries<std::string> WantedTable() {
  // Joining a given table comes before the private setting, so the request carries either a table
  // id or a config, not both.
  if (Settings::isAutoJoinMode && Settings::autoJoinData) {
    return {{"tid", Settings::autoJoinData->tableId.value_or("")}};
  }
  if (Settings::isPrivate) return {{"config", kPrivateTableConfig}};
  return {};
}

// Lists just the keys that are read without a fallback. The results of a join, the drawn cards of
// a dealer choice and the reason of a disconnection may be missing, so they are not named here. An
// action that is not listed needs nothing more.
std::vector<std::string_view> KeysNeededBy(int action) {
  switch (action) {
    case ON_PLAYER_JOINED:
    case ON_PLAYER_LEFT:
    case ON_ROUND_DEALER_SELECTED:
    case ON_PLAYER_TURN_START:
    case ON_HAND_FINISHED: return {"player"};
    case ON_CALL_SET: return {"player", "callValue"};
    case ON_ROUND_START: return {"cards"};
    case ON_PLAYER_TURN_ENDED: return {"player", "card"};
    case ON_ROUND_END: return {"results"};
    case TABLE_ANIMATION: return {"from", "animationIndex"};
    default: return {};
  }
}

Constant::Player PlayerIn(const net::Object& reply, std::string_view key = "player") {
  return Constant::Player::parseSFSObject(reply.GetObject(key));
}

}  // namespace

void VN_InGameManager::AddServiceEvent() {
  // Removed before the table's own listeners are added, so that the home ones do not react to the
  // game's events.
  Connector::Instance->removeAllEventListeners(kHomeListeners);
  kTrickRoom.Listen(Bind(this, &VN_InGameManager::onPlayerEnteredRoom),
                    Bind(this, &VN_InGameManager::onRoomLeft),
                    Bind(this, &VN_InGameManager::onRoomExtensionResponse));
  Connector::Instance->AddOnMessageListener(Bind(this, &VN_InGameManager::onMessage));
}

void VN_InGameManager::onPlayerEnteredRoom() const {
  Connector::Instance->SendCommand(Constant::IN_GAME_COMMANDS::SEND::READY, {{"lid", localId}},
                                   WantedTable());
}

void VN_InGameManager::onRoomLeft() const { kTrickRoom.Leave(); }

void VN_InGameManager::onRoomExtensionResponse(const net::Event& event) {
  if (!kTrickRoom.IsSourceOf(event)) kTrickRoom.Leave();

  const net::Object& reply = event.params;
  if (!reply.Has("action") || !reply.Has("table")) return;
  table = Constant::Table::parseSFSObject(reply.GetObject("table"));
  // Must follow every parse, since a fresh table replaces the adjusted one. This happens even if
  // the reply is then dropped for a missing key.
  table.adjustPositioning(localId);
  PlayerProfile::iRoundsLimit = table.roundsLimit;

  const int action = reply.GetInt("action");
  const auto isPresent = [&reply](std::string_view key) { return reply.Has(key); };
  // A reply that lacks a needed key is dropped without a word, though its table has been taken
  // over already.
  if (std::ranges::all_of(KeysNeededBy(action), isPresent)) HandleReply(action, reply);
}

void VN_InGameManager::HandleReply(int action, const net::Object& reply) {
  using namespace ReplyTexts;
  switch (action) {
    case ON_PLAYER_FORCE_ROOM_DISCONNECTION: onForceDisconnection(reply); break;
    case ON_PLAYER_JOINED:
      FireRoundStarted();
      // A join without results is handled as one with an empty set.
      onPlayerJoined(PlayerIn(reply), GetResults(reply, "results").value_or(RoundResults()),
                     GetCallBets(reply));
      break;
    case ON_PLAYER_LEFT: onPlayerLeft(PlayerIn(reply)); break;
    case ON_GAME_STARTED: onGameStart(); break;
    case ON_ROUND_DEALER_SELECTED: onDealerSelected(PlayerIn(reply), GetDrawnCards(reply)); break;
    case ON_CALL_SET: StartRoutine(onCallValue(PlayerIn(reply), reply.GetInt("callValue"))); break;
    // value() relies on KeysNeededBy having asked for "cards"; the same goes for "card" and
    // "results" below.
    case ON_ROUND_START: onRoundStart(GetCards(reply, "cards").value()); break;
    case ON_PLAYER_TURN_START:
      // An earlier turn start may still be pausing to show the bids. It is stopped so that two
      // never run together, and the new handle lets onTurnEnded stop this one.
      turnStart_.Stop();
      turnStart_ = StartRoutine(onTurnStart(PlayerIn(reply)));
      break;
    case ON_PLAYER_TURN_ENDED: onTurnEnded(PlayerIn(reply), GetCards(reply, "card").value()); break;
    case ON_HAND_FINISHED: StartRoutine(onHandFinished(PlayerIn(reply))); break;
    case ON_ROUND_END: onRoundEnded(GetResults(reply, "results").value()); break;
    case TABLE_ANIMATION:
      emojiAnimation(PlayerIn(reply, "from"), reply.GetInt("animationIndex"));
      break;
    default: break;
  }
}

void VN_InGameManager::onForceDisconnection(const net::Object& reply) {
  // A missing reason counts as 0. It is noted before the label is filled, because the label takes
  // its text from Settings.
  NoteDisconnectionReason(reply.FindInt("reason").value_or(0));
  reasonString->text = Settings::ReasonString.value_or("");
  kTrickRoom.Leave();
}

}  // namespace varnock
