#pragma once

#include "trickgame/online/WaitingPopup.h"

namespace varnock {

// The host's waiting popup. The host may start early, and gives the table up when the time is out.
class InviteFriendPopupScript : public WaitingPopup {
 public:
  Ref<Label> lbl_Timer;
  Ref<GameObject> m_StartGameButton;

  void initWaitingInvites() { startTimer(); }
  void addPlayerToInviteSlot(const Constant::Player& player, const Constant::Table& table);
  // The table no longer lists whoever left, so the others close up.
  void removePlayerToInviteSlot(const Constant::Table& table);

 private:
  void OnEnable() override;
  void Start() override;

  void startTimer();
  void stopTimer() { countdown_.Stop(); }
  void TimerOut() { CancelButtonOnTap(); }
  void initWaitingForGame(const Constant::Table& table);
  void StartGameButtonOnTap();
  void forceStartGame();

  int iRealPlayers = 0;
  RoutineHandle countdown_;
};

}  // namespace varnock
