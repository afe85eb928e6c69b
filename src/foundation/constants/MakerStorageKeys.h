/*
 * Gives each key text a compile-time name and groups a few of the keys into arrays at the end. The
 * text, not the identifier, is what identifies an entry: renaming a constant changes nothing
 * stored, while changing its text leaves values saved under the old one unreachable. Everything is
 * inline constexpr, so the header can be included from many sources and still yield one definition
 * of each key.
 */
#pragma once

#include <array>
#include <string_view>

// The key names of the maker's platform. The game has its own, in varnock::LocalStorageKeys.
namespace varnock::Kestrune::LocalStorageKeys {

inline constexpr char PLAYER_SCORE[] = "player_score";
inline constexpr char IS_BG_MUSIC_ON[] = "IS_BG_MUSIC_ON";
inline constexpr char IS_SOUND_FX_ON[] = "IS_SOUND_FX_ON";
inline constexpr char IS_DETAILED_STATS_ENABLED[] = "detailed_stats";
inline constexpr char APNS_TOKEN[] = "apns_token";
inline constexpr char GCM_TOKEN[] = "gcm_token";
inline constexpr char ADP_TOKEN[] = "adp_token";
inline constexpr char PUSH_NOTIF_SHOWN[] = "userPushPermissionShownKey";
// Similar names further down hold other texts and so mean other entries: PlayerFacebookId is
// "PlayerFacebookIdKey", but FACEBOOK_USER_ID is "facebook_user_id".
inline constexpr char PlayerObjectKey[] = "PlayerObjectKey";
inline constexpr char PlayerFacebookId[] = "PlayerFacebookIdKey";
inline constexpr char PlayerFacebookToken[] = "PlayerFacebookTokenKey";
inline constexpr char PlayerPushNotification[] = "PlayerPushNotificationKey";
inline constexpr char InstalledDate[] = "InstalledDate";
inline constexpr char LastAppVersion[] = "LastAppVersion";
inline constexpr char IsFistTime[] = "IsFirstTimeKey";
inline constexpr char IsRegistered[] = "IsRegisteredKey";
inline constexpr char IsLogged[] = "IsLoggedKey";
inline constexpr char LastClearedCacheTimeKey[] = "LastClearedCacheTimeKey";
// Distinct from InstalledDate above, whose text lacks the "Key" ending, so a value written under
// one is not found under the other.
inline constexpr char INSTALLED_DATE[] = "InstalledDateKey";
inline constexpr char IsSoundOnKey[] = "IsSoundOn";
inline constexpr char IsSoundFXOnKey[] = "IsSoundFXOn";
inline constexpr char IsBatterySaverModeOn[] = "IsBatterySaverModeOn";
inline constexpr char IsGraphicsSettingsHighKey[] = "IsGraphicsSettingsHigh";
inline constexpr char HASH_KEY[] = "hash_key";
inline constexpr char PUSH_NOTIFICATION_TOKEN[] = "push_notification_token";
inline constexpr char COUNTRY_CODE[] = "country_code";
inline constexpr char HAVE_ASKED_PERMISSION_FOR_APNS_POPUP[] = "hv_askd_pmsn_fr_apns";
inline constexpr char HAVE_ASKED_PERMISSION_FOR_APNS_POPUP_ON_REGISTER[] =
    "hv_askd_pmsn_fr_apns_on_rgstr";
inline constexpr char USER_PERMITTED_PUSH_NOTIFICATIONS[] = "usr_prmtd_notif";
inline constexpr char GLOBAL_LOCALISATION_FLAG[] = "lcs";
inline constexpr char AUTO_LANGUAGE_DETECTION_FLAG[] = "adl";
inline constexpr char USER_SELECTED_LANGUAGE_CODE[] = "USER_SELECTED_LANGUAGE_CODE";
inline constexpr char GAME_CENETER_IGNORE[] = "game_center_ignore";
inline constexpr char GAME_CENTER_ID[] = "game_center_id";
inline constexpr char GAMECENTER_WAIT_FOR_CALLBACK[] = "gamecenter_callback";
inline constexpr char IS_GAMEHUB_CONNECTED[] = "is_gamehub_connected";
// A pattern rather than a finished key: {0} has to be filled in first, so that an argument of 7
// gives "permission_popup_key7".
inline constexpr char PERMISSION_POPUP_KEY[] = "permission_popup_key{0}";
inline constexpr char HasClaimedTutorialReward[] = "HasClaimedTutorialReward";
inline constexpr char GROUPID[] = "group_id";
inline constexpr char FB_CACHE_CLEARED_TIMESTAMP[] = "fb_cache_cleared_timestamp";
inline constexpr char FACEBOOK_USER_ID[] = "facebook_user_id";
inline constexpr char FACEBOOK_ACCESS_TOKEN[] = "facebook_access_token";
inline constexpr char FACEBOOK_WAIT_FOR_CALLBACK[] = "facebook_callback";
// This key and the next few are plain everyday words, so other code that uses the same store must
// not pick them for something else.
inline constexpr char COINS_KEY[] = "coins";
inline constexpr char SCORE_KEY[] = "score";
inline constexpr char NAME_KEY[] = "name";
inline constexpr char PHONE_KEY[] = "phone";
inline constexpr char EMAIL[] = "email";
inline constexpr char GOOGLE_PLAY_ID[] = "google_play_id";
inline constexpr char IS_KEY_CHAIN_ACCESSIBLE[] = "keychain";
inline constexpr char LEADERBOARD_SYNC_DATA[] = "leaderboard_sync";
inline constexpr char IS_CHARACTER_PURCHASED_FORMAT[] = "is_char_purchased";
inline constexpr char LAST_SELECTED_CHARACTER_COLOUR_FORMAT[] = "last_char_col";

// The views point at the constants above, which live as long as the program, so they can be copied
// freely. The count is part of the type: a fourth key needs a 4 here, or the initializer does not
// compile.
inline constexpr std::array<std::string_view, 3> MIGRATION_KEYS_TO_IGNORE = {
    FACEBOOK_USER_ID, FACEBOOK_ACCESS_TOKEN, PUSH_NOTIFICATION_TOKEN};
// Shares no text with MIGRATION_KEYS_TO_IGNORE, so code that must skip both spellings has to check
// both arrays.
inline constexpr std::array<std::string_view, 3> MigrationKeysToIgnore = {
    PlayerFacebookId, PlayerFacebookToken, PlayerPushNotification};
// Has no elements, so a loop over it runs zero times and a search in it finds nothing.
inline constexpr std::array<std::string_view, 0> IMPORTANT_KEYS = {};

}  // namespace varnock::Kestrune::LocalStorageKeys
