/*
 * Moves the player's profile between the server and the local store. Incoming profiles pass
 * through parseSFSObject into the Stored properties; outgoing changes go through SendUpdate as one
 * command with numeric and text entries. The session variables live only in memory and are reset
 * by ForgetSession.
 */
#include "core/profile/PlayerProfile.h"

#include "core/connection/Connector.h"
#include "foundation/util/Logging.h"

namespace varnock::PlayerProfile {
namespace {

void SendUpdate(const Connector::Entries<int>& numbers,
                const Connector::Entries<std::string>& texts = {}) {
  Connector::Instance->SendCommand(IN_GAME_COMMANDS::SEND::UPDATE_PROFILE, numbers, texts);
}

}  // namespace

// Index 3 gives "UserIcon_3", so the sprite names must follow this pattern.
std::string AvatarSprite(int index) { return "UserIcon_" + std::to_string(index); }

std::string AvatarName() { return AvatarSprite(AvatarIndex()); }

void parseSFSObject(const net::Object& profile) {
  // All fields are read before any is stored, so a throw on a later field cannot leave a
  // half-updated profile. An absent field becomes empty text, 0 or false, and except for the id
  // and token that value replaces the stored one.
  const std::string newId = profile.FindString("playerId").value_or("");
  const std::string newToken = profile.FindString("token").value_or("");
  const std::string name = profile.FindString("name").value_or("");
  const int loginTime = profile.FindInt("lastLogin").value_or(0);
  const int avatar = profile.FindInt("avatar").value_or(0);
  const int chips = profile.FindInt("pot").value_or(0);
  const bool guest = profile.FindBool("isGuest").value_or(false);
  const int diamonds = profile.FindInt("gold").value_or(0);
  const int newLevel = profile.FindInt("level").value_or(0);

  // These two are the only way back into the account, so a profile without them must not wipe them.
  if (!newId.empty()) PlayerId(newId);
  if (!newToken.empty()) token(newToken);
  PlayerName(name);
  lastLogin(loginTime);
  AvatarIndex(avatar);
  CurrentChips(chips);
  isGuest(guest);
  CurrentGolds(diamonds);
  level(newLevel);
}

void updateRemoteAvatar() { SendUpdate({{"avatar", AvatarIndex()}}); }

void updateRemoteName() { SendUpdate({{"avatar", AvatarIndex()}}, {{"name", PlayerName()}}); }

void updateRemoteChips() { updateRemoteName(); }

void updateRemotePot(int iPurchaseValue) {
  Orlo::Util::Log("updateRemotePot : " + std::to_string(iPurchaseValue));
  SendUpdate({{"pot", iPurchaseValue}});
}

void updateRemoteGold(int iPurchaseValue) {
  Orlo::Util::Log("updateRemoteGold : " + std::to_string(iPurchaseValue));
  SendUpdate({{"gold", iPurchaseValue}});
}

// An update with no entries changes nothing by itself; it is sent for the profile that comes in
// reply.
void reloadMetaData() { SendUpdate({}); }

// These values repeat the initializers in the header, so a new or changed session variable has to
// be edited in both places.
void ForgetSession() {
  iTotalBot = 0;
  iTotalPlr = 0;
  rounds_in_session = 0;
  round_type = "vs_bot";
  round_start_type = "new";
  round_Id.clear();
  round_result = "null";
  ui_type.clear();
  ui_name.clear();
  isLiveMode = false;
  iRoundsLimit = 0;
  isNeedToShowRateUsFromHome = false;
  for (auto* cards : {&listOfCardP0, &listOfCardP1, &listOfCardP2, &listOfCardP3}) cards->clear();
  isTutorialMode = false;
}

}  // namespace varnock::PlayerProfile
