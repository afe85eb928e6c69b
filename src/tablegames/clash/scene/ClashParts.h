#pragma once

#include "engine/ui/Builders.h"
#include "tablegames/clash/ClashBaseScript.h"

// The pieces of the Clash scene.
namespace varnock::clash_scene {

inline constexpr int kHandDepth = 10, kVsDepth = theme::kHudDepth - 10;
inline constexpr int kResultDepth = theme::kHudDepth + 10;

// The playing area, and the brackets and labels that score it.
void BuildBoard(ui::Parent parent, ClashBaseScript& view);
// The hand's cards need the local seat, so that is built first.
void BuildHand(ui::Parent parent, Vec2 at, ClashBaseScript& view);

Ref<ClashVsSCreenScript> BuildVsScreen(ui::Parent root);
Ref<ClashWinScreenScript> BuildResultScreen(ui::Parent root);

Ref<Label> PlayerName(ui::Parent parent, std::string name, Vec2 at, float width, float textSize);
// A player's chips on a dark pill, beside their icon.
Ref<Label> ChipCount(ui::Parent parent, std::string name, Vec2 at, Vec2 size);

}  // namespace varnock::clash_scene
