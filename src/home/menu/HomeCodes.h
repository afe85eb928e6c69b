/*
 * Names the integer codes exchanged with the server, in three groups with ranges of their own:
 * commands sent from 1600, commands handled from 1800 and reasons from 3000. Both ends must agree
 * on the values, so a changed number breaks the exchange.
 */
#pragma once

// The home screen's part of the server protocol.
namespace varnock::HomeCodes {

namespace IN_GAME_COMMANDS_SEND {
inline constexpr int UPDATE_PROFILE = 1600;
// The main menu sends this with the typed pin, as an integer, under the key "pin".
inline constexpr int FETCH_PIN_DATA = 1601;
inline constexpr int IN_GAME_PURCHASE = 1602;
inline constexpr int COLLECT_FREE_CHIPS = 1603;
}  // namespace IN_GAME_COMMANDS_SEND

namespace IN_GAME_COMMANDS_HANDLE {
inline constexpr int ON_PLAYER_SIGN_IN_IN_PROGRESS = 1800;
inline constexpr int ON_PLAYER_SIGN_IN_SUCCESS = 1801;
inline constexpr int ON_PLAYER_SIGN_IN_FAILED = 1802;
inline constexpr int ON_PLAYER_PROFILE_UPDATE = 1803;
inline constexpr int ON_PLAYER_LEFT_TABLE_RESULT = 1804;
inline constexpr int ON_PIN_DATA = 1805;
inline constexpr int ON_IN_APP_PURCHASE_SUCCESS = 1806;
inline constexpr int ON_IN_APP_PURCHASE_FAILED = 1807;
inline constexpr int ON_FREE_CHIPS_COLLECTED = 1808;
}  // namespace IN_GAME_COMMANDS_HANDLE

namespace IN_GAME_COMMANDS_REASONS {
inline constexpr int NO_FUNDS = 3000;
inline constexpr int ITEM_NOT_FOUND = 3001;
}  // namespace IN_GAME_COMMANDS_REASONS

}  // namespace varnock::HomeCodes
