#pragma once

namespace varnock {

// The home screen goes by two names. The back key offers to quit only under the second.
inline constexpr char kMainScene[] = "MainScene";
inline constexpr char kTrickHomeScene[] = "VN_MainScene";
inline constexpr char kTrickGameScene[] = "VN_InGameScene";
inline constexpr char kThreeCardScene[] = "ThreeCardScene";
inline constexpr char kWarScene[] = "WarScene";
inline constexpr char kClashScene[] = "ClashScene";

}  // namespace varnock
