/*
 * Runs the versus screen, from the search for an opponent to the meeting of blue and red. Enabling
 * the object starts the entry routine, which fades in the cancel button and starts the dots once
 * the entrance is over. The caller fills in blue first, then red, which swaps the search box for
 * the opponent's details. Closing goes through CancelButtonOnTap, whose routine plays the exit and
 * deactivates the object.
 */
#include "tablegames/clash/screens/ClashVsSCreenScript.h"

#include "core/catalog/Catalogs.h"
#include "core/connection/GameRoom.h"
#include "engine/widgets/Button.h"
#include "foundation/util/Chips.h"
#include "tablegames/clash/ClashPlayerScript.h"

namespace varnock {
namespace {

constexpr Seconds kClosingTime = 0.2;
constexpr Seconds kSearchStep = 0.3;
constexpr int kDotSteps = 6;
constexpr float kUnlitDot = 0.5;

}  // namespace

void ClashVsSCreenScript::OnEnable() {
  fTime = kUsualTime;
  m_OverLay->SetActive(true);
  StartRoutine(PlayInAnimation());
}

void ClashVsSCreenScript::Start() {
  avatarCount_ = static_cast<int>(AvatarManager::AllVisibleAvatars().size());
  OnClick(CancelButton, Bind(this, &ClashVsSCreenScript::CancelButtonOnTap));
}

void ClashVsSCreenScript::ShowScreenWithBluePlayer(const std::string& blueName, int bluePot,
                                                   int blueAvatarIndex) {
  CancelButton->SetActive(true);
  ShowClashAvatar(BluePlayerIcon, blueAvatarIndex, kAvatarSize);
  lbl_BlueName->text = blueName;
  lbl_BluePot->text = Util::GetChipInString(bluePot);
  m_SearchContainer->SetActive(true);
  m_RedPlayerContainer->SetActive(false);
  StartRoutine(UpdateSearchPlayerIcon());
}

void ClashVsSCreenScript::UpdateSearchInfo(const std::string& redName, int redPot,
                                           int redAvatarIndex) {
  CancelButton->SetActive(false);
  ShowClashAvatar(RedPlayerIcon, redAvatarIndex, kAvatarSize);
  lbl_RedName->text = redName;
  lbl_RedPot->text = Util::GetChipInString(redPot);
  m_SearchContainer->SetActive(false);
  m_RedPlayerContainer->SetActive(true);
}

void ClashVsSCreenScript::CancelButtonOnTap(Ref<GameObject> go) {
  CancelButton->SetActive(false);
  dots_.Stop();
  // OutAnimation waits for fTime, so the closing time must be set before that routine starts.
  // OnEnable puts kUsualTime back for the next showing.
  fTime = kClosingTime;
  StartRoutine(OutAnimation(static_cast<bool>(go)));
}

void ClashVsSCreenScript::startSearch() {
  // Without this stop a second call would leave two routines writing different alphas to the same
  // dots.
  dots_.Stop();
  dots_ = StartRoutine(UpdateTimeInterval());
}

Routine ClashVsSCreenScript::PlayInAnimation() {
  Tween::Alpha(CancelButton, 0, 0);
  CancelButton->SetActive(true);
  co_await NextFrame();
  Reset();
  co_await Wait(0.2);
  InAnimation();
  co_await Wait(kUsualTime);
  Tween::Alpha(CancelButton, 1, 0.3, Ease::Out);
  startSearch();
}

Routine ClashVsSCreenScript::UpdateTimeInterval() {
  // The count of bright dots runs from 0 to 5 and wraps, so a cycle takes six steps of 0.3
  // seconds, 1.8 in all. At 2 the first two dots are bright and the rest half faded.
  for (size_t lit = 0;; lit = (lit + 1) % kDotSteps) {
    for (size_t i = 0; i < arrDots.size(); ++i) arrDots[i]->Alpha(i < lit ? 1 : kUnlitDot);
    co_await Wait(kSearchStep);
  }
}

Routine ClashVsSCreenScript::UpdateSearchPlayerIcon() {
  for (int iIndex = 0;; ++iIndex) {
    co_await Wait(kSearchStep);
    // With three avatars the icons run 0, 1, 2, 0. While avatarCount_ is still 0, each step falls
    // back to index 0.
    if (iIndex >= avatarCount_) iIndex = 0;
    ShowClashAvatar(spr_SearchPlayerIcon, iIndex, kAvatarSize);
  }
}

Routine ClashVsSCreenScript::OutAnimation(bool isTapOnCancelButton) {
  co_await NextFrame();
  OutPose();
  co_await Wait(fTime);
  // The room is left after the exit has had its time. A close from code skips this and leaves the
  // player in the room.
  if (isTapOnCancelButton) kClashRoom.Leave();
  SetActive(false);
}

}  // namespace varnock
