#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/profile/LocalStorageKeys.h"
#include "core/profile/Stored.h"

namespace varnock {

struct ChatHistoryMessage {
  std::string name;
  std::string message;
  int avatar = 0;
};

namespace Constant {

// A pending join by room code.
struct AutoJoinData {
  int mode = -1;
  std::optional<std::string> room{};
  std::optional<std::string> tableId{};
};

}  // namespace Constant

namespace Settings {

inline constexpr Stored<bool> IsSoundFxOn{LocalStorageKeys::IS_SOUND_FX_ON, [] { return true; }};
inline constexpr Stored<bool> IsMusicOn{LocalStorageKeys::IS_MUSIC_ON, [] { return true; }};
inline constexpr Stored<bool> IsVibrationOn{LocalStorageKeys::IS_VIBRATION_ON, [] { return true; }};

// The three-card table's limits.
inline constexpr Stored<std::string> strGameMode{LocalStorageKeys::TABLE_GAME_MODE};
inline constexpr Stored<int> iTableBootValue{LocalStorageKeys::TABLE_BOOT_VALUE};
inline constexpr Stored<int> iTableBlindLimit{LocalStorageKeys::TABLE_BLIND_LIMIT_VALUE};
inline constexpr Stored<int> iTableChallLimit{LocalStorageKeys::TABLE_CHALL_LIMIT_VALUE};
inline constexpr Stored<int> iTablePotLimit{LocalStorageKeys::TABLE_POT_LIMIT_VALUE};

// The installed package's version name and version code; without a package, the built-in ones.
std::string APP_VERSION();
std::string BUILD_VERSION();

// Session state, never stored.
inline int ChipBaseDeapth = 5;
inline int sessionStartTime = 0;
inline bool IsComingFromHome = false;
// Why the player is back at home; the home screen shows it once.
inline std::optional<std::string> ReasonString;
inline bool isAutoJoinMode = false;
inline bool isPrivate = false;
inline bool isAppInBgToInvite = false;
inline std::optional<Constant::AutoJoinData> autoJoinData = Constant::AutoJoinData();
inline std::vector<ChatHistoryMessage> arrChat;
inline int iClashPlayerCardDepth = 20;
// Puts all of the above back as a new process has it. For tests, which run many games in one.
void ForgetSession();

}  // namespace Settings
}  // namespace varnock
