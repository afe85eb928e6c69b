/*
 * Names the entries under which the game keeps its saved values. PlayerProfile and Settings bind
 * these keys to Stored properties, which fix each value's type and what an absent key reads as.
 * The quoted text is what the save file holds: a constant can be renamed freely, but with its text
 * changed, the value saved by existing players would no longer be found.
 */
#pragma once

// The keys of the game's save file.
namespace varnock::LocalStorageKeys {

inline constexpr char PLAYER_ID[] = "player_id";
inline constexpr char PLAYER_NAME[] = "player_name";
inline constexpr char FULL_NAME[] = "full_name";
inline constexpr char IS_GUEST[] = "is_guest";
inline constexpr char PLAYER_LEVLE[] = "player_level";
inline constexpr char PLAYER_LAST_LOGIN[] = "player_last_login";
// Holds the avatar choice behind PlayerProfile::AvatarIndex, which starts at 1.
inline constexpr char AVATAR_INDEX[] = "player_index";
inline constexpr char PLAYER_TOKEN[] = "player_token";
// The balances in PlayerProfile do not use this key or the next; CurrentChips and CurrentGolds are
// kept under TOTAL_CHIPS and TOTAL_GOLDS.
inline constexpr char CHIPS_KEY[] = "coins";
inline constexpr char GOLD_KEY[] = "diamond";
// The first read of GroupId draws a random number and stores it here, so the player stays in the
// same group while the entry lasts.
inline constexpr char GROUPID[] = "group_id";
inline constexpr char IS_PROFILE_INIT[] = "is_profile_init";
inline constexpr char IS_SHOW_WELCOME_TUTORIAL[] = "is_show_welcome_tutorial";
inline constexpr char APNS_TOKEN[] = "apns_token";
inline constexpr char GCM_TOKEN[] = "gcm_token";
inline constexpr char ADP_TOKEN[] = "adp_token";
// Has the same text as GCM_TOKEN, so both constants address a single entry and a write through one
// replaces the other's value.
inline constexpr char PUSH_NOTIFICATION_TOKEN[] = "gcm_token";
inline constexpr char HASH_KEY[] = "hash_key";
inline constexpr char FACEBOOK_USER_ID[] = "facebook_user_id";
inline constexpr char FACEBOOK_ACCESS_TOKEN[] = "facebook_access_token";
inline constexpr char FACEBOOK_WAIT_FOR_CALLBACK[] = "facebook_callback";
inline constexpr char FACEBOOK_FAILED_COUNT[] = "facebook_failed";
inline constexpr char FB_CONNECT_POPUP_SHOWN_COUNT[] = "fb_connect_shown_count";
inline constexpr char FB_CACHE_CLEARED_TIMESTAMP[] = "fb_cache_cleared_timestamp";
inline constexpr char FB_CONNECT_POPUP_SHOWN_LEVEL[] = "fb_connect_shown_level";
inline constexpr char HIGHTEST_SCORE[] = "highest_score";
inline constexpr char CURRENT_POSITION[] = "current_position";
inline constexpr char ROUND_COUNT[] = "roundCount";
inline constexpr char CUMULATIVE_SCORE[] = "cumulative_Score";
inline constexpr char GAME_COUNTS[] = "game_counts";
inline constexpr char TOTAL_HANDS[] = "total_hands";
inline constexpr char TOTAL_HANDS_WIN[] = "total_hands_win";
inline constexpr char TOTAL_GAMES[] = "total_games";
inline constexpr char TOTAL_GAMES_WIN[] = "total_games_win";
inline constexpr char BEST_HANDS[] = "best_hands";
// This text and the next are spelled differently from highest_score above, so copy them exactly
// when looking for a saved value.
inline constexpr char HIGHTEST_CARDS[] = "hightest_cards";
inline constexpr char HIGHTEST_CHIPS[] = "hightest_chips";
inline constexpr char BEST_WIN[] = "best_win";
// The first read of an absent balance stores the opening amount: 100000 here and 10 for
// TOTAL_GOLDS.
inline constexpr char TOTAL_CHIPS[] = "total_chips";
inline constexpr char TOTAL_GOLDS[] = "total_golds";
inline constexpr char START_SESSION_CONFLICT_CHECK[] = "start_session_conflict_check";
// The three switches read as on until the player turns them off.
inline constexpr char IS_SOUND_FX_ON[] = "IS_SOUND_FX_ON";
inline constexpr char IS_MUSIC_ON[] = "IS_MUSIC_ON";
inline constexpr char IS_VIBRATION_ON[] = "IS_VIBRATION_ON";
// The table values have no first value, so until written they read as empty text or 0.
inline constexpr char TABLE_GAME_MODE[] = "TABLE_GAME_MODE";
inline constexpr char TABLE_BOOT_VALUE[] = "TABLE_BOOT_VALUE";
inline constexpr char TABLE_BLIND_LIMIT_VALUE[] = "TABLE_BLIND_LIMIT_VALUE";
inline constexpr char TABLE_POT_LIMIT_VALUE[] = "TABLE_POT_LIMIT_VALUE";
inline constexpr char TABLE_CHALL_LIMIT_VALUE[] = "TABLE_CHALL_LIMIT_VALUE";
inline constexpr char EMAIL[] = "email";
inline constexpr char LAST_ROUND_RESULT[] = "last_round_result";
inline constexpr char IS_RATEUS[] = "IS_RATEUS";
inline constexpr char RATEUS_COUT[] = "RATEUS_COUT";
inline constexpr char RATEUS_SHOW_AT[] = "RATEUS_SHOW_AT";

}  // namespace varnock::LocalStorageKeys
