#pragma once

#include "trickgame/online/WaitingPopup.h"

namespace varnock {

// The waiting popup of a friend who has joined by room code.
class InviteeFriendPopupScript : public WaitingPopup {
 public:
  void initWaitingForGame(const Constant::Table& table);
  // Shows that one player, in their own seat.
  void initWaitingForGame(const std::optional<Constant::Player>& player,
                          const Constant::Table& table);
  // The table no longer lists whoever left, so the others close up.
  void removePlayerToInviteeSlot(const Constant::Table& table);
  void gameSessionWasTerminated();

 private:
  void OnEnable() override;
};

}  // namespace varnock
