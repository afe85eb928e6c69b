#pragma once

#include "engine/ui/Builders.h"
#include "trickgame/VN_InGameManager.h"

// The pieces that the trick-taking table is put together from.
namespace varnock {

// The table's panels, from the bottom up. All lie below the shared popups.
inline constexpr int kBannerDepth = 10;
inline constexpr int kBidDepth = 40;
inline constexpr int kTutorialDepth = theme::kHudDepth + 5;
inline constexpr int kScoreBoardDepth = theme::kHudDepth + 10;
inline constexpr int kBackButtonDepth = theme::kHudDepth + 20;
inline constexpr int kPauseMenuDepth = theme::kHudDepth + 30;

// Where the tricks are played.
inline constexpr Vec2 kTableMiddle{0, 50};

// `place` is 0 for the bottom seat, then 1 left, 2 top and 3 right.
Ref<VN_Player> BuildSeat(ui::Parent root, int place, Ref<VN_InGameManager> game);
Ref<VN_MakeBidScreen> BuildBidScreen(ui::Parent root, Ref<VN_Player> me);
Ref<VN_ShowScoreBoardScreen> BuildScoreBoard(ui::Parent root, Ref<VN_InGameManager> game);
// The messages, and the question asked before leaving them.
void BuildTutorial(ui::Parent root, Ref<VN_InGameManager> game);
// The waiting popups of a private table, and the notices of an online one.
void BuildOnlineParts(ui::Parent root, Ref<VN_InGameManager> game);

// These have `object` follow one edge of `target`, or all four at `margin` outside them.
void HoldToTop(Ref<GameObject> object, Ref<Widget> target, float offset);
void HoldToBottom(Ref<GameObject> object, Ref<Widget> target, float offset);
void HoldAround(Ref<GameObject> object, Ref<Widget> target, float margin);

}  // namespace varnock
