/*
 * Holds constants only, grouped by who uses them: room and listener names, numbered game commands
 * by direction, server commands, local event names and room variables. A number has a meaning only
 * together with its group, so code must pick the constant from the right namespace. Values known
 * to the server have to change at both ends together.
 */
#pragma once

// The names and numbers that the games share with the game server.
namespace varnock::Constant {

// Room names and the listener namespaces below are different strings even for the same game:
// "CardWar" is a room, "CARD_WAR" a namespace.
inline constexpr char ROOM_VARNOCK[] = "Varnock";
inline constexpr char ROOM_BLN[] = "Brasslune150";
inline constexpr char ROOM_BET[] = "CardWar";
inline constexpr char ROOM_CLASH[] = "ClashCards";

// Listener namespaces.
inline constexpr char HOME_VARNOCK[] = "VARNOCK";
inline constexpr char HOME_BLN[] = "BLN";
inline constexpr char HOME_BET[] = "CARD_WAR";
inline constexpr char HOME_CLASH[] = "CLASH";

// The trick-taking game's codes. The same number means something else in another room.
namespace IN_GAME_COMMANDS {

namespace SEND {
// Codes that go out. Two of them are reused for incoming messages: 804 sent is `FORCE_GAME_START`
// but received is `ON_CALL_SET`, and 805 sent is `TABLE_ANIMATION` but received is
// `ON_ROUND_START`.
inline constexpr int READY = 600;
inline constexpr int SET_ROUND_CALL_VALUE = 601;
inline constexpr int PLAY_TURN = 602;
inline constexpr int REQUEST_GAME_RESTART = 603;
inline constexpr int FORCE_GAME_START = 804;
inline constexpr int TABLE_ANIMATION = 805;
inline constexpr int CHAT_MESSAGE = 1001;
}  // namespace SEND

namespace HANDLE {
// Codes that come in, 799 to 811 without a gap. A request and its incoming counterpart differ in
// number: a restart is 603 out and 810 in, a table animation 805 out and 811 in.
inline constexpr int ON_PLAYER_FORCE_ROOM_DISCONNECTION = 799;
inline constexpr int ON_PLAYER_JOINED = 800;
inline constexpr int ON_PLAYER_LEFT = 801;
inline constexpr int ON_GAME_STARTED = 802;
inline constexpr int ON_ROUND_DEALER_SELECTED = 803;
inline constexpr int ON_CALL_SET = 804;
inline constexpr int ON_ROUND_START = 805;
inline constexpr int ON_PLAYER_TURN_START = 806;
inline constexpr int ON_PLAYER_TURN_ENDED = 807;
inline constexpr int ON_HAND_FINISHED = 808;
inline constexpr int ON_ROUND_END = 809;
inline constexpr int ON_REQUEST_GAME_RESTART = 810;
inline constexpr int TABLE_ANIMATION = 811;
}  // namespace HANDLE

namespace DISCONNECTION_REASONS {
// Reasons, not commands. They resemble HTTP statuses but carry the meanings named here.
inline constexpr int NO_FUNDS = 402;
inline constexpr int TABLE_IS_FULL = 403;
inline constexpr int TABLE_NOT_AVAILABLE = 404;
}  // namespace DISCONNECTION_REASONS

}  // namespace IN_GAME_COMMANDS

namespace SERVER_COMMAND {
// These two lie outside both ranges above, so they cannot be mistaken for a game command.
inline constexpr int ON_PLAYER_READY_ACK = 700;
inline constexpr int ON_SERVER_GAME_MESSAGE = 701;
}  // namespace SERVER_COMMAND

namespace LOCAL_EVENTS {
// Events are told apart by text rather than by number, so they cannot clash with the codes above.
inline constexpr char ON_CONNECTION_SUCCESS[] = "onConnectionSuccess";
inline constexpr char ON_CONNECTION_FAILED[] = "onConnectionFailed";
inline constexpr char ON_CONNECTION_LOST[] = "onConnectionLost";
inline constexpr char ON_LOGIN_SUCCESS[] = "onLoginSuccess";
inline constexpr char ON_LOGIN_FAILED[] = "onLoginFailed";
inline constexpr char ON_LOGOUT[] = "onLogout";
inline constexpr char ON_ROOM_JOIN[] = "onRoomJoined";
inline constexpr char ON_ROOM_JOIN_ERROR[] = "onRoomJoinError";
inline constexpr char ON_ROOM_LEFT[] = "onRoomLeft";
inline constexpr char ON_ROOM_EXTENSION_RESPONSE[] = "onRoomExtensionResponse";
inline constexpr char ON_ROOM_MESSAGE[] = "onRoomMessage";
inline constexpr char ON_PLAYER_READY[] = "onPlayerReady";
}  // namespace LOCAL_EVENTS

namespace ROOM_VARIABLES {
// Each value repeats its constant's name exactly.
inline constexpr char TABLE_GAME_MODE[] = "TABLE_GAME_MODE";
inline constexpr char TABLE_BOOT[] = "TABLE_BOOT";
inline constexpr char TABLE_BLIND_LIMIT[] = "TABLE_BLIND_LIMIT";
inline constexpr char TABLE_POT_LIMIT[] = "TABLE_POT_LIMIT";
inline constexpr char TABLE_CHALL_LIMIT[] = "TABLE_CHALL_LIMIT";
}  // namespace ROOM_VARIABLES

}  // namespace varnock::Constant
