#pragma once

#include "engine/DrawList.h"

// The one look of every screen.
namespace varnock::theme {

inline constexpr Color kFelt = Color::Hex(0x0f6b45);
inline constexpr Color kIvory = Color::Hex(0xfbf6e9);
inline constexpr Color kGold = Color::Hex(0xf5c451);
inline constexpr Color kNavy = Color::Hex(0x1b2c52);
inline constexpr Color kInk = Color::Hex(0x17203a);    // text on ivory
inline constexpr Color kBrown = Color::Hex(0x4a2a05);  // text on gold
inline constexpr Color kMuted = Color::Hex(0xb4c2e2);  // lesser text on navy
inline constexpr Color kCrimson = Color::Hex(0xc42b3c);
inline constexpr Color kCharcoal = Color::Hex(0x23262d);
inline constexpr Color kBlue = Color::Hex(0x2f74e0);
inline constexpr Color kGreen = Color::Hex(0x5fd98b);
inline constexpr Color kWarning = Color::Hex(0xff8d85);  // an error on navy
inline constexpr Color kDim = Color::Hex(0x030812, 0.66f);

inline constexpr float kSmallText = 22;
inline constexpr float kBodyText = 28;
inline constexpr float kHeadingText = 34;
inline constexpr float kTitleText = 48;

inline constexpr float kTouchTarget = 64;
inline constexpr Vec2 kButtonSize{240, 80};
// Of the card pictures: 96 by 134, and a margin for the shadow.
inline constexpr Vec2 kCardSize{104, 142};

// Depths of the panels that stand at the top of a scene. The table itself is at 0.
inline constexpr int kHudDepth = 50;
inline constexpr int kPopupDepth = 100;
inline constexpr int kAlertDepth = 500;
inline constexpr int kSystemDepth = 900;

}  // namespace varnock::theme
