/*
 * Holds fixed values as inline constants, which have one definition however many sources include
 * them, and declares functions for values known only at run time. The alias at the end lets code
 * in varnock write KTConstants without the Kestrune part.
 */
#pragma once

#include <string>

namespace varnock {

// What all of the maker's products share. The functions read settings.
namespace Kestrune::KTConstants {

inline constexpr char PlatformAppName[] = "Kestrune";
inline constexpr char AppCode[] = "kest";
inline constexpr char kAppId[] = "";
inline constexpr char kAppName[] = "Kestrune";
inline constexpr char kBundleIdentifier[] = "com.kestrune.play";

// These return by value, so store the string before taking a pointer from it; a temporary is gone
// after its statement.
std::string AMPLITUDE_API_KEY();
std::string FACEBOOK_APP_ID();
std::string FLURRY_API_KEY();
std::string ONESIGNAL_APPID();
// "{0}" stands for the user id.
std::string kFB_AVATAR_URL_FORMAT();

// 1.0 is exact in a float, but a value such as 1.1f does not equal the double 1.1.
inline constexpr float ftue_version = 1.0f;
inline constexpr char ABTest_FTUE[] = "kstr_ftue_test_1";

inline constexpr int kMinNameLength = 3;
inline constexpr int kMaxNameLength = 13;
inline constexpr int kMaxRefCodeLength = 4;
inline constexpr int UNAME_MAX_LEN = 20;
inline constexpr int DNAME_MAX_LEN = 20;
inline constexpr int OTP_MAX_LEN = 4;
inline constexpr int OTP_START_DURATION_SECS = 60;
inline constexpr int OTP_MAX_TRIES = 3;
inline constexpr float SESSION_TIMEOUT = 180.0f;

inline constexpr char CONFIG_LOAD_ERROR[] = "Failed to load server details!";
inline constexpr char CONNECT_ERROR[] = "Failed to connect to server!";
inline constexpr char LOGIN_ERROR[] = "Failed to login!";
inline constexpr char FETCH_FRIENDLIST_ERROR[] = "Failed to get online friend list!";

inline constexpr char FriendRequest[] = "frnd_req";
inline constexpr char GameRequest[] = "game_req";
inline constexpr char SplashScene[] = "KTSplash";
inline constexpr char MainScene[] = "KTMain";

}  // namespace Kestrune::KTConstants

namespace KTConstants = Kestrune::KTConstants;

}  // namespace varnock
