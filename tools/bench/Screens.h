#pragma once

#include "app/Options.h"

namespace varnock::bench {

// In a real window on the game's own clock: the first frame since `since` (seconds since 1970),
// and then the memory and processor time of the screen it settles on.
void MeasureStillScreen(Options options, double since);
// In a real window on a virtual clock: the cost of each frame while the busiest screens move.
// Against the computer unless `options.game` opens a table.
void MeasureBusyFrames(Options options);
// Without a window: whole games against the computer through the home screen, one after another.
void MeasureGames(Options options, int count);

}  // namespace varnock::bench
