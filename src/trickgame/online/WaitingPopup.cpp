/*
 * Shows who sits at a private table that is waiting to start, and lets the player share its code
 * or leave it. Start ties the two buttons to their handlers, while ShowPlayers, ClearSeats and
 * ShowCountAndCode are there for the derived popups to draw with. The lists of slots, pictures and
 * names are read by seat with at(), so each needs minPlayers entries before any drawing.
 */
#include "trickgame/online/WaitingPopup.h"

#include <fmt/core.h>
#include <algorithm>

#include "core/connection/GameRoom.h"
#include "core/profile/PlayerProfile.h"
#include "core/profile/Settings.h"
#include "core/startup/GameManager.h"
#include "engine/widgets/Button.h"
#include "platform/Platform.h"
#include "trickgame/VN_InGameManager.h"
#include "trickgame/VN_Util.h"

namespace varnock {
namespace {

constexpr int kNoAvatar = -1;
constexpr int kPictureSize = 100;

// A missing address and the literal text "undefined" both mean that the avatar is shown instead.
bool HasPicture(const Constant::Player& player) {
  return player.imageUrl && player.imageUrl != "undefined";
}

std::string InvitationText(int pin) {
  return fmt::format(
      "Install and Play Varnock with me.\n\"{0}\"\n"
      "Choose Play with Friends, Join my Room with code \"{1}\"\n\nOR\n\n{2}?pin={1}",
      platform::Setting("storePageUrl"), pin, platform::Setting("joinPageUrl"));
}

}  // namespace

void WaitingPopup::Start() {
  OnClick(m_CancelButton, Bind(this, &WaitingPopup::CancelButtonOnTap));
  OnClick(m_InviteMoreButton, Bind(this, &WaitingPopup::InviteMoreButtonOnTap));
}

void WaitingPopup::CancelButtonOnTap() {
  PlayTapSound();
  LeaveTable();
}

void WaitingPopup::LeaveTable() {
  Hide();
  kTrickRoom.Leave();
}

void WaitingPopup::InviteMoreButtonOnTap() {
  PlayTapSound();
  // Raised before the share is scheduled, so it is already set when ShareInvitation runs.
  Settings::isAppInBgToInvite = true;
  Invoke("ShareInvitation", 0, [this] { ShareInvitation(); });
}

void WaitingPopup::ShareInvitation() const {
  platform::Get().shell->Share("Install and Play Varnock",
                               InvitationText(VN_InGameManager::Instance->table.pin));
}

void WaitingPopup::ShowPlayer(int seat, const Constant::Player& player, int avatarSize) {
  const Ref<Texture> picture = Tx_Slots.at(seat);
  picture->SetActive(HasPicture(player));
  if (HasPicture(player)) {
    // Drops the last occupant's picture, which could otherwise stay up while the new one
    // downloads.
    picture->picture = nullptr;
    StartRoutine(
        VN_Util::DownloadTextureFromURL(false, false, *player.imageUrl, picture, kPictureSize));
  } else {
    // Player avatars count from 1 and sprites from 0: avatar 3 gives 2, while 0 or less gives -1,
    // the same as kNoAvatar.
    slots.at(seat)->spriteName = PlayerProfile::AvatarSprite(std::max(player.avatar, 0) - 1);
    Util::SetObjectBySize(avatarSize, slots.at(seat));
  }
  listNameBg.at(seat)->SetActive(true);
  listName.at(seat)->text = player.name;
}

int WaitingPopup::ShowPlayers(const std::vector<Constant::Player>& players, int avatarSize) {
  // Five players still fill only four seats, and the count returned is then 4.
  const int count = std::min<int>(players.size(), minPlayers);
  for (int seat = 0; seat < count; ++seat) ShowPlayer(seat, players[seat], avatarSize);
  return count;
}

// The old names stay in their labels, out of sight because each label is built inside the plate
// hidden here.
void WaitingPopup::ClearSeats() {
  for (int seat = 0; seat < minPlayers; ++seat) {
    slots.at(seat)->spriteName = PlayerProfile::AvatarSprite(kNoAvatar);
    Util::SetObjectBySize(kAvatarSize, slots.at(seat));
    Tx_Slots.at(seat)->SetActive(false);
    listNameBg.at(seat)->SetActive(false);
  }
}

void WaitingPopup::ShowCountAndCode(int count, const Constant::Table& table) {
  lbl_RealPlayers->text = fmt::format("{}/{}", count, minPlayers);
  lbl_RoomCode->text = fmt::format("Room code : {}", table.pin);
}

}  // namespace varnock
