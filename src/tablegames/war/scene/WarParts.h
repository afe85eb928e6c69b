#pragma once

#include "engine/ui/Builders.h"
#include "tablegames/war/board/SlotScript.h"
#include "tablegames/war/board/WarBaseScript.h"
#include "tablegames/war/screens/WarVsSCreenScript.h"
#include "tablegames/war/screens/WarWinScreenScript.h"

// What the builders of War's scene share.
namespace varnock::war {

// The board's middle, between the corner buttons and the player's strip.
inline constexpr Vec2 kBoardCentre{0, 20};

// Panels, all below the corner buttons.
inline constexpr int kBannerDepth = 10, kWaitDepth = 20, kScreenDepth = 30;

inline constexpr Color kSilver = Color::Hex(0xcfd3dc);

// The centre of the board and the player's strip, but none of the seats.
Ref<WarBaseScript> BuildBoard(Ref<GameObject> root);

Ref<SlotScript> BuildOwnSeat(Ref<GameObject> parent, Vec2 at);
Ref<SlotScript> BuildOtherSeat(Ref<GameObject> parent, std::string name, Vec2 at);

// All three are hidden.
Ref<WarVsSCreenScript> BuildSideChoice(Ref<GameObject> root);
Ref<WarWinScreenScript> BuildResultScreen(Ref<GameObject> root);
Ref<GameObject> BuildWaitModal(Ref<GameObject> root);

}  // namespace varnock::war
