#pragma once

#include <cstdint>

#include "core/widgets/TurnRing.h"

namespace varnock {

// One of the two seats. Its origin is the middle of the avatar.
class ClashPlayerScript : public Component {
 public:
  static constexpr int kAvatarSize = 90;

  Ref<Sprite> PlayerIcon;
  Ref<Label> lbl_PlayerName, lbl_PlayerPot, lbl_Prize, lbl_Score;
  Ref<TurnRing> timer;

  void SetName(std::string name) { lbl_PlayerName->text = std::move(name); }
  void SetAvatar(int avatarIndex);
  void SetPot(int chips);
  // The running score, over all matches since the player sat down.
  void SetScore(std::int64_t score);
  void UpdateScore(std::int64_t score) { SetScore(iScore + score); }

  // Shows nothing unless there is something to win.
  void SetPrise(std::int64_t iPrize, bool isYou);
  void HidePrise();

  void startTimer(float timespan) { timer->startTimer(timespan); }
  void stopTimer() { timer->stopTimer(); }
  void TimerOut() { stopTimer(); }
  // A card played later than this might not reach the server within the turn.
  bool HasTimeToPlay() const;

 private:
  std::int64_t iScore = 0;
};

// Shows that avatar, `size` across.
void ShowClashAvatar(Ref<Sprite> icon, int avatarIndex, int size);

}  // namespace varnock
