#pragma once

#include "threecard/scene/SeatScene.h"

// The pieces that both kinds of seat are built from.
namespace varnock::seat_parts {

inline constexpr Vec2 kNamePlateAt{0, -90}, kNamePlate{180, 66};
// Within the name plate.
inline constexpr Vec2 kWalletAt{0, -14};

// Depths within a seat. The chips on the table begin above them all.
inline constexpr int kCardDepth = 10, kBadgeDepth = 20;

// All but the hand and the status plate. `inward` is 1 when the table lies to the seat's right, and
// -1 when to its left.
void BuildBody(SeatView& seat, float inward, const SeatLinks& links);
void BuildStatusPlate(SeatView& seat, Ref<GameObject> parent, Vec2 at);
void BuildRankPlate(SeatView& seat, Ref<GameObject> parent, Vec2 at);
Ref<Label> BuildWallet(Ref<GameObject> parent, std::string name, Vec2 at);

// Three backs in a row, `spread` apart and the last on top, that take no touches.
SeatView::Hand BuildHand(Ref<GameObject> parent, float spread, float cardSize);
Template FlyingCard(float cardSize);

}  // namespace varnock::seat_parts
