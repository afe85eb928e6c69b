#pragma once

#include <string>

#include "foundation/constants/KTConstants.h"
#include "platform/Platform.h"

// The application's identity, and the settings of the services it uses.
namespace varnock::GameConfig {

inline constexpr char BundleIdentifier[] = "com.kestrune.varnock.play";
inline constexpr char BundleVersion[] = "1.0.1.0";
inline constexpr int BundleVersionCode = 3;
inline constexpr char Platform[] = "ANDROID";

// What the game server checks at login.
inline std::string AppId() { return platform::Setting("appId"); }
inline std::string ApiKey() { return platform::Setting("apiKey"); }

inline std::string ONESIGNAL_APPID() { return platform::Setting("oneSignalAppId"); }
inline std::string AmplitudeApiKey() { return KTConstants::AMPLITUDE_API_KEY(); }
inline std::string FacebookAppId() { return KTConstants::FACEBOOK_APP_ID(); }
// "{0}" stands for the user's id.
inline std::string FB_AVATAR_URL_FORMAT() { return KTConstants::kFB_AVATAR_URL_FORMAT(); }

// The sprite name and the catalogue id that stand for the social-network picture.
inline constexpr char FACEBOOK_AVATAR_NAME[] = "UserIcon_-1";
inline constexpr char FACEBOOK_ID[] = "IGC-000";

// What screens call themselves in their reports to analytics.
inline constexpr char ScreenName_pause[] = "pause";
inline constexpr char ScreenName_profile[] = "profile";
inline constexpr char ScreenName_main_menu[] = "main_menu";
inline constexpr char ScreenName_welcome_varnock[] = "welcome_varnock";
inline constexpr char ScreenName_score[] = "score";
inline constexpr char ScreenName_settings[] = "settings";
inline constexpr char ScreenName_vs_friends_room_created[] = "vs_friends_room_created";
inline constexpr char ScreenName_vs_friends_join_room[] = "vs_friends_join_room";
inline constexpr char ScreenName_play_online[] = "play_online";
inline constexpr char ScreenName_vs_computer[] = "vs_computer";

}  // namespace varnock::GameConfig
