#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/profile/LocalStorageKeys.h"
#include "core/profile/Stored.h"
#include "engine/Random.h"
#include "rules/Card.h"

namespace varnock::net {
class Object;
}

// Who the player is and how they have done, and what one scene hands to the next.
namespace varnock::PlayerProfile {

// The account.
inline constexpr Stored<std::string> PlayerId{LocalStorageKeys::PLAYER_ID};
inline constexpr Stored<std::string> token{LocalStorageKeys::PLAYER_TOKEN};
inline constexpr Stored<std::string> PlayerName{LocalStorageKeys::PLAYER_NAME};
inline constexpr Stored<std::string> FullName = PlayerName;
inline std::string Username() { return PlayerName(); }
// -1 stands for the social-network picture.
inline constexpr Stored<int> AvatarIndex{LocalStorageKeys::AVATAR_INDEX, [] { return 1; }};
inline constexpr Stored<int> CurrentChips{LocalStorageKeys::TOTAL_CHIPS, [] { return 100000; }};
inline constexpr Stored<int> CurrentGolds{LocalStorageKeys::TOTAL_GOLDS, [] { return 10; }};
inline constexpr Stored<int> GroupId{LocalStorageKeys::GROUPID,
                                     [] { return Random::Range(0, 10); }};
inline constexpr Stored<std::string> FacebookId{LocalStorageKeys::FACEBOOK_USER_ID};
inline constexpr Stored<bool> isGuest{LocalStorageKeys::IS_GUEST};
inline constexpr Stored<int> level{LocalStorageKeys::PLAYER_LEVLE};
inline constexpr Stored<int> lastLogin{LocalStorageKeys::PLAYER_LAST_LOGIN};
inline constexpr Stored<bool> isProfileInit{LocalStorageKeys::IS_PROFILE_INIT};
inline constexpr Stored<bool> isShowedWelcomeTutorial{LocalStorageKeys::IS_SHOW_WELCOME_TUTORIAL};
inline constexpr Stored<bool> StartSessionConflictCheck{
    LocalStorageKeys::START_SESSION_CONFLICT_CHECK};

// The sprite of any avatar, and of the player's own.
std::string AvatarSprite(int index);
std::string AvatarName();

// Statistics of the trick-taking game.
inline constexpr Stored<int> gameCounts{LocalStorageKeys::GAME_COUNTS};
inline constexpr Stored<float> cumulativeScore{LocalStorageKeys::CUMULATIVE_SCORE};
inline constexpr Stored<int> roundCount{LocalStorageKeys::ROUND_COUNT};
inline constexpr Stored<float> highestScore{LocalStorageKeys::HIGHTEST_SCORE};
inline constexpr Stored<int> currentPosition{LocalStorageKeys::CURRENT_POSITION};
inline constexpr Stored<int> totalHands{LocalStorageKeys::TOTAL_HANDS};
inline constexpr Stored<int> totalHandsWin{LocalStorageKeys::TOTAL_HANDS_WIN};
inline constexpr Stored<int> totalGames{LocalStorageKeys::TOTAL_GAMES};
inline constexpr Stored<int> totalGamesWin{LocalStorageKeys::TOTAL_GAMES_WIN};
inline constexpr Stored<int> bestHand{LocalStorageKeys::BEST_HANDS};
inline constexpr Stored<int> highestCard{LocalStorageKeys::HIGHTEST_CARDS};
inline constexpr Stored<int> highestChips{LocalStorageKeys::HIGHTEST_CHIPS};
inline constexpr Stored<int> bestWin{LocalStorageKeys::BEST_WIN};
inline constexpr Stored<std::string> last_round_result{LocalStorageKeys::LAST_ROUND_RESULT,
                                                       [] { return std::string_view("null"); }};

// The rate-the-app prompt.
inline constexpr Stored<bool> IsShowRateUS{LocalStorageKeys::IS_RATEUS, [] { return true; }};
inline constexpr Stored<int> RateUsShowAt{LocalStorageKeys::RATEUS_SHOW_AT, [] { return 1; }};
inline constexpr Stored<int> RateUsCout{LocalStorageKeys::RATEUS_COUT, [] { return 0; }};

// Fixed values.
inline constexpr int PlayerLevel = 1;
inline constexpr int HandsWon = 10;
inline constexpr char AvatarURL[] = "Default";
struct Untracked {
  int operator()() const { return 10; }
  void operator()(int) const {}
};
inline constexpr Untracked RacesTotal, RacesWon, HitsTotal, DeathsTotal, Trophies, XP;

// Session state, never stored.
inline int iTotalBot = 0;
inline int iTotalPlr = 0;
inline int rounds_in_session = 0;
inline std::string round_type = "vs_bot";
inline std::string round_start_type = "new";
inline std::string round_Id;
inline std::string round_result = "null";
inline std::string ui_type;
inline std::string ui_name;
inline bool isLiveMode = false;
inline int iRoundsLimit = 0;
inline bool isNeedToShowRateUsFromHome = false;
inline std::vector<Card> listOfCardP0, listOfCardP1, listOfCardP2, listOfCardP3;
inline bool isTutorialMode = false;
// Puts all of the above back as a new process has it. For tests, which run many games in one.
void ForgetSession();

namespace IN_GAME_COMMANDS::SEND {
inline constexpr int UPDATE_PROFILE = 1600;
}

// Stores the profile that the server sent. A value of the wrong type throws, and nothing is stored.
void parseSFSObject(const net::Object& profile);

// These tell the server of a change, and change nothing here: its profile reply does that.
void updateRemoteAvatar();
void updateRemoteName();
void updateRemoteChips();
void updateRemotePot(int iPurchaseValue);
void updateRemoteGold(int iPurchaseValue);
void reloadMetaData();

}  // namespace varnock::PlayerProfile
