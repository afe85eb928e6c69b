/*
 * Handles what a seat shows of its player: name, avatar, status, chat and emoji. While an opponent
 * is sought, FindOpponentAnim hides the name plates and runs a search that flips through the
 * avatars. Offline the search ends by taking a name from the shared list; online it leaves the
 * plates hidden until setPlayerName is called.
 */
#include "core/profile/PlayerProfile.h"
#include "core/widgets/ChatBubble.h"
#include "core/widgets/PicturePop.h"
#include "engine/Tween.h"
#include "foundation/util/SpriteSize.h"
#include "trickgame/VN_InGameManager.h"
#include "trickgame/seat/VN_Player.h"

namespace varnock {
namespace {

constexpr int kOwnAvatarSize = 120, kOtherAvatarSize = 75;
constexpr float kShortestSearch = 2.5, kLongestSearch = 4, kSearchStep = 0.2;
constexpr Color kOnlineGreen{0, 1, 0, 1};

}  // namespace

void VN_Player::ShowLocalProfile() {
  lbl_Name->text = PlayerProfile::PlayerName();
  ShowAvatar(PlayerProfile::AvatarName(), true);
}

void VN_Player::ShowAvatar(std::string sprite, bool isLocalPlayer) {
  m_PlayeriCon->spriteName = std::move(sprite);
  Util::SetObjectBySize(isLocalPlayer ? kOwnAvatarSize : kOtherAvatarSize, m_PlayeriCon);
}

void VN_Player::ScaleNamePlates(float scale, Seconds length) {
  // The label's parent is scaled here because CollectCard pulses the scale of lbl_Hand itself.
  Tween::Scale(lbl_Hand->gameObject()->Parent(), scale, length, Ease::InOut);
  Tween::Scale(lbl_Name, scale, length, Ease::InOut);
}

void VN_Player::FindOpponentAnim() {
  ScaleNamePlates(0, 0);
  const float fFindTime = Random::Between(kShortestSearch, kLongestSearch);
  const int avatars = static_cast<int>(varnockInGame->listAllVisibleAvatars.size());
  search_.Stop();
  search_ = StartRoutine(UpdateSearchPlayerIcon(fFindTime, Random::Range(0, avatars - 1)));
}

// Each step shows the next avatar for 0.2 seconds: a search of 2.5 seconds shows 13 of them. The
// index wraps at the end, even if other searches have shortened the list. With an empty list the
// present name is kept and the plates still grow.
Routine VN_Player::UpdateSearchPlayerIcon(float fFindTime, int iIndex) {
  for (;; ++iIndex) {
    co_await Wait(kSearchStep);
    // The other searches take from this list too, so a place in it holds only until the next wait.
    std::vector<AvatarItem>& avatars = varnockInGame->listAllVisibleAvatars;
    if (avatars.empty()) break;
    if (iIndex >= std::ssize(avatars)) iIndex = 0;
    ShowAvatar(avatars[iIndex].Image(), false);

    fFindTime -= kSearchStep;
    if (fFindTime > 0) continue;
    if (PlayerProfile::isLiveMode) co_return;
    lbl_Name->text = avatars[iIndex].Name();
    // Taken out so that no other seat ends up with the same opponent.
    avatars.erase(avatars.begin() + iIndex);
    break;
  }
  setPlayerName(lbl_Name->text);
}

void VN_Player::setPlayerName(const std::string& name) {
  lbl_Name->text = name;
  ScaleNamePlates(1, 0.3);
}

void VN_Player::setPlayerAvatar(int avatarIndex, bool isLocalPlayer, bool isActive) {
  // A search still running would put its next picture over this one.
  search_.Stop();
  // The server counts the avatars of the players who are present from 1.
  const bool countsFromOne = (isLocalPlayer || isActive) && avatarIndex >= 0;
  // Sized by the place, since a spectator sees someone else at the bottom.
  ShowAvatar(PlayerProfile::AvatarSprite(countsFromOne ? avatarIndex - 1 : avatarIndex), isMe);
}

void VN_Player::SetStatusBg(bool isLive) {
  m_iConStatus->color = isLive ? kOnlineGreen : kRed;
  m_iConStatus->SetActive(true);
}

void VN_Player::showChatMessage(const std::string& msg) { m_ChatMsg->showChatMessage(msg); }

void VN_Player::EmojiAnimation(int animationIndex) { PopEmoji(m_PlayeriCon, animationIndex); }

}  // namespace varnock
