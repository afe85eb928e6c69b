/*
 * Declares functions that each render one of the game's sound effects from scratch.
 */
#pragma once

#include "Signal.h"

namespace varnock::synth {

Signal ButtonTap();
Signal CardsDeal();
Signal CardsFlip();
Signal MultipleCardFlipping();
Signal HandWin();
Signal RoundFinished();
Signal BetOnDesk();
Signal CollectCoins();
Signal Versus();

}  // namespace varnock::synth
