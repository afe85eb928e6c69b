#pragma once

#include "core/popups/AlertPopupScript.h"
#include "engine/ui/Builders.h"
#include "threecard/dealer/DealerEntity.h"

// The builders that the three-card scene is put together from. Each sets the fields of what it is
// handed.
namespace varnock::table_parts {

// The middle of the ring that the chips are thrown into.
inline constexpr Vec2 kChipsAt{0, 160};

// Panels between the table and the popups.
inline constexpr int kConnectingDepth = theme::kHudDepth + 1;
inline constexpr int kTopButtonsDepth = theme::kHudDepth + 2;
inline constexpr int kVsDepth = theme::kHudDepth + 3;

// The room, the table, the dealer and the pot.
void BuildTable(ui::Parent root, DealerEntity& dealer);
// Needs the dealer's local seat.
void BuildHud(ui::Parent root, DealerEntity& dealer, Ref<AlertPopupScript> alert);

void BuildConnectingScreen(ui::Parent root, DealerEntity& dealer);
void BuildSideShowPopup(ui::Parent root, DealerEntity& dealer);
void BuildLowChipsPopup(ui::Parent root, PlayerEntity& seat);
Ref<GameObject> BuildTableInfoPopup(ui::Parent root);
Ref<VsScreenScript> BuildVsScreen(ui::Parent root);

}  // namespace varnock::table_parts
