/*
 * Fills in and times the result screen of a match. ShowWinScreen gives both panels the same
 * treatment with opposite signs, so one score and one points value describe both players, then
 * starts the countdown that closes the screen. Continue swaps the buttons for the waiting
 * animation and lets the countdown run on, while the exit button stops it and leaves the room.
 */
#include "tablegames/clash/screens/ClashWinScreenScript.h"

#include "core/connection/GameRoom.h"
#include "core/widgets/Countdown.h"
#include "engine/widgets/Button.h"
#include "foundation/util/Chips.h"
#include "tablegames/clash/ClashPlayerScript.h"

namespace varnock {
namespace {

using PlayerPanel = ClashWinScreenScript::PlayerPanel;

constexpr int kCountdown = 10;
constexpr float kWinnerScale = 1.2;
constexpr Seconds kGrowDelay = 0.5, kGrowTime = 0.5;

void MarkOutcome(const PlayerPanel& panel, std::int64_t lead) {
  // Undoes the enlargement that a win in an earlier match may have left on this panel.
  Tween::Scale(panel.root, 1, 0);
  panel.Rabbin->SetActive(lead > 0);
  if (lead < 0) panel.RewardBg->spriteName = ClashWinScreenScript::kLoserReward;
  // A draw has a lead of 0 on both panels: neither grows or shows Rabbin, and RewardBg keeps the
  // sprite it had.
  if (lead <= 0) return;
  panel.RewardBg->spriteName = ClashWinScreenScript::kWinnerReward;
  // The growth starts after half a second and lasts as long again, so the panel reaches 1.2 times
  // its size one second in.
  Tween::Scale(panel.root, kWinnerScale, kGrowTime)->delay = kGrowDelay;
}

void FillIn(const PlayerPanel& panel, const ClashConstant::Player& player, std::int64_t gain,
            const std::string& score) {
  ShowClashAvatar(panel.PlayerIcon, player.avatarIndex, ClashWinScreenScript::kAvatarSize);
  panel.lbl_Name->text = player.name;
  panel.lbl_Chip->text = Util::GetChipInString(player.pot);
  // A plus sign is added to gains alone. With iPoints at 500 the local panel gets one, while the
  // opponent's gain of -500 goes to GetChipInString as it is.
  panel.lbl_RewardPoint->text = (gain > 0 ? "+" : "") + Util::GetChipInString(gain);
  panel.lbl_ScorePoint->text = score;
}

}  // namespace

void ClashWinScreenScript::Start() {
  OnClick(ContinueButton, Bind(this, &ClashWinScreenScript::ContinueButtonTap));
  OnClick(ExitToLobbyButton, Bind(this, &ClashWinScreenScript::ExitToLobbyButtonTap));
}

void ClashWinScreenScript::ShowWinScreen(std::int64_t iScore, std::int64_t iPoints,
                                         const ClashConstant::Player& youPlayer,
                                         const ClashConstant::Player& oppPlayer,
                                         const std::string& pSroce, const std::string& oScore) {
  ShowWaiting(false);
  MarkOutcome(m_You, iScore);
  MarkOutcome(m_Opponent, -iScore);
  FillIn(m_You, youPlayer, iPoints, pSroce);
  FillIn(m_Opponent, oppPlayer, -iPoints, oScore);
  startTimerInterval(kCountdown);
}

void ClashWinScreenScript::startTimerInterval(int n) {
  // A countdown left from an earlier result would otherwise write to the same label and close the
  // new result early.
  countdown_.Stop();
  countdown_ = StartRoutine(Countdown(lbl_Timer, n, Bind(this, &ClashWinScreenScript::Close)));
}

void ClashWinScreenScript::ContinueButtonTap(Ref<GameObject> go) {
  go ? ShowWaiting(true) : Close();
}

void ClashWinScreenScript::ExitToLobbyButtonTap() {
  // Stopped first, so that Close is not called by the timer once the player has chosen to leave.
  countdown_.Stop();
  kClashRoom.Leave();
}

void ClashWinScreenScript::ShowWaiting(bool isWaiting) {
  m_Animation->SetActive(isWaiting);
  ContinueButton->SetActive(!isWaiting);
  ExitToLobbyButton->SetActive(!isWaiting);
}

void ClashWinScreenScript::Close() { SetActive(false); }

}  // namespace varnock
