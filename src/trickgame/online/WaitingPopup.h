#pragma once

#include <string>
#include <vector>

#include "core/room/Table.h"
#include "engine/widgets/Widget.h"

namespace varnock {

// What the host's and a friend's popup share while a private table waits for its players.
class WaitingPopup : public Component {
 public:
  static constexpr int minPlayers = 4;

  // An entry for each seat. A player's picture, if they have one, covers the avatar.
  std::vector<Ref<Sprite>> slots;
  std::vector<Ref<Texture>> Tx_Slots;
  std::vector<Ref<GameObject>> listNameBg;
  std::vector<Ref<Label>> listName;
  Ref<Label> lbl_RoomCode;
  Ref<Label> lbl_RealPlayers;
  Ref<GameObject> m_CancelButton;
  Ref<GameObject> m_InviteMoreButton;

  void Hide() { SetActive(false); }

 protected:
  static constexpr int kAvatarSize = 80;

  void Start() override;
  void CancelButtonOnTap();
  void LeaveTable();

  void ShowPlayer(int seat, const Constant::Player& player, int avatarSize = kAvatarSize);
  // From the first seat on, as many as fit. Returns how many that is.
  int ShowPlayers(const std::vector<Constant::Player>& players, int avatarSize = kAvatarSize);
  void ClearSeats();
  void ShowCountAndCode(int count, const Constant::Table& table);

 private:
  void InviteMoreButtonOnTap();
  void ShareInvitation() const;
};

}  // namespace varnock
