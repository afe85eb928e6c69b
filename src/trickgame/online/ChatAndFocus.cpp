/*
 * Handles emojis, chat and absence from the app during a live game. A chosen emoji only goes out
 * to the server and is animated on a seat once it comes back, while a chat text appears on the
 * local seat as soon as it is sent. OnApplicationFocus notes when the player went away in
 * lBackgroundTime and, on return, decides whether the seat can be kept.
 */
#include <cmath>

#include "core/connection/GameRoom.h"
#include "core/popups/ChatScreenScript.h"
#include "core/popups/EmojiScreenScript.h"
#include "core/profile/PlayerProfile.h"
#include "core/profile/Settings.h"
#include "engine/Time.h"
#include "trickgame/VN_InGameManager.h"
#include "trickgame/online/InviteFriendPopupScript.h"
#include "trickgame/online/InviteeFriendPopupScript.h"
#include "trickgame/seat/VN_Player.h"

namespace varnock {
namespace {

namespace SEND = Constant::IN_GAME_COMMANDS::SEND;

constexpr int TABLE_ANIMATIONS_EMOJI = 1001;
constexpr Seconds kEmojiDelay = 0.2;
constexpr Seconds kLongestAbsence = 14;

}  // namespace

void VN_InGameManager::EmojiButtonOnTap() {
  emojiScreenScript->SetActive(true);
  emojiScreenScript->m_EmojiScreenContainer->SetActive(true);
  emojiScreenScript->InAnimation();
  emojiScreenScript->_CallBack = Bind(this, &VN_InGameManager::EmojiCallBack);
}

void VN_InGameManager::EmojiCallBack(int animationIndex) {
  StartRoutine(sendEmoji(animationIndex));
}

// The sender, too, sees the emoji only when the server relays it.
Routine VN_InGameManager::sendEmoji(int index) {
  co_await Wait(kEmojiDelay);
  Connector::Instance->SendCommand(SEND::TABLE_ANIMATION,
                                   {{"type", TABLE_ANIMATIONS_EMOJI}, {"animationIndex", index}});
}

void VN_InGameManager::emojiAnimation(const Constant::Player& plr, int animationIndex) {
  // A sender without a seat at the table is passed over.
  if (const auto seat = table.FindSeat(plr)) arrayPlayer.at(*seat)->EmojiAnimation(animationIndex);
}

void VN_InGameManager::ChatButtonOnTap() {
  chatScreenScript->SetActive(true);
  chatScreenScript->_CallBack = Bind(this, &VN_InGameManager::ChatMsgCallBack);
  chatScreenScript->ShowDefaulChat();
}

void VN_InGameManager::ChatMsgCallBack(const std::string& chatMsg) {
  sendPublicMessage(chatMsg);
  chatScreenScript->SetActive(false);
}

// Shows the text without waiting for the server. This pairs with chatAnimation, which skips the
// local player's own messages; change one alone and the text appears twice or not at all.
void VN_InGameManager::sendPublicMessage(const std::string& strMessage) {
  Connector::Instance->SendCommand(SEND::CHAT_MESSAGE, {}, {{"message", strMessage}});
  LocalPlayer()->showChatMessage(strMessage);
}

void VN_InGameManager::onMessage(const Constant::ChatMessage& chatMessage) {
  // A message whose uid matches nobody at the table is dropped.
  if (const auto sender = table.getPlayerById(chatMessage.uid)) {
    chatAnimation(*sender, chatMessage.message);
  }
}

void VN_InGameManager::chatAnimation(const Constant::Player& plr, const std::string& message) {
  // One's own text was shown when it was sent.
  if (!plr.isMe(localId)) arrayPlayer.at(table.getPlayerPos(plr))->showChatMessage(message);
}

void VN_InGameManager::OnApplicationFocus(bool focused) {
  if (!PlayerProfile::isLiveMode) return;
  if (!focused) {
    // Only the first loss of focus sets the mark, so a repeated one cannot shorten the absence.
    if (!lBackgroundTime) lBackgroundTime = Time::Now();
    return;
  }
  // Reading the mark also clears it, so each absence is judged once and a gain of focus without an
  // earlier loss does nothing.
  const std::optional<Seconds> leftAt = std::exchange(lBackgroundTime, std::nullopt);
  // Whole seconds are compared: 14.9 counts as 14 and is still allowed, 15.0 is too long.
  if (!leftAt || std::floor(Time::Now() - *leftAt) <= kLongestAbsence) return;
  // Whoever waits for friends has probably been away to invite them.
  if (inviteFriendPopupScript->IsShown() || inviteeFriendPopupScript->IsShown()) return;
  Settings::ReasonString = "Please start new game";
  kTrickRoom.Leave();
}

}  // namespace varnock
