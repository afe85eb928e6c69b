#pragma once

#include "threecard/shared/TableHud.h"

namespace varnock {

// Also builds the scene's alert and store. The buttons take the top 100 units of the two corners,
// and lie under the child "Buttons", on the layer theme::kHudDepth.
Ref<TableHud> BuildTableHud(Ref<GameObject> root, const GameRoom& room);

// "m_ConnectingScreen": a spinner over the dimmed table, just below the HUD's buttons.
Ref<GameObject> BuildConnectingScreen(Ref<GameObject> root);

}  // namespace varnock
