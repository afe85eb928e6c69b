#pragma once

#include "trickgame/screens/MenuButtonScript.h"

namespace varnock {

// Hidden, and below the popups that it opens. Without a board it has no score button.
Ref<MenuButtonScript> BuildPauseMenu(Ref<GameObject> parent, const GameRoom& room,
                                     Ref<SettingsScript> settings, Ref<AlertPopupScript> alert,
                                     Ref<VN_ShowScoreBoardScreen> board = {});

}  // namespace varnock
