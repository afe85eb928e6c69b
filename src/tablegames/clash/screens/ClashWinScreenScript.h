#pragma once

#include <cstdint>

#include "engine/widgets/Widget.h"
#include "tablegames/clash/ClashConstant.h"

namespace varnock {

// The result of a match. It closes by itself after a countdown.
class ClashWinScreenScript : public Component {
 public:
  static constexpr int kAvatarSize = 106;
  static constexpr char kWinnerReward[] = "winner ranking ribbon";
  static constexpr char kLoserReward[] = "looser ranking ribbon";

  struct PlayerPanel {
    Ref<GameObject> root, Rabbin;
    Ref<Sprite> PlayerIcon, RewardBg;
    Ref<Label> lbl_Name, lbl_Chip, lbl_RewardPoint, lbl_ScorePoint;
  };

  PlayerPanel m_You, m_Opponent;
  Ref<GameObject> ContinueButton, ExitToLobbyButton;
  Ref<Label> lbl_Timer;
  // Takes the buttons' place after Continue.
  Ref<GameObject> m_Animation;

  // `iScore` and `iPoints` are what the local player gains; the texts are the running scores.
  void ShowWinScreen(std::int64_t iScore, std::int64_t iPoints,
                     const ClashConstant::Player& youPlayer, const ClashConstant::Player& oppPlayer,
                     const std::string& pSroce, const std::string& oScore);
  // Without a `go` it closes the screen.
  void ContinueButtonTap(Ref<GameObject> go);
  void ExitToLobbyButtonTap();
  void startTimerInterval(int n);

 private:
  void Start() override;
  void ShowWaiting(bool isWaiting);
  void Close();

  RoutineHandle countdown_;
};

}  // namespace varnock
