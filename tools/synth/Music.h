#pragma once

#include "Signal.h"

namespace varnock::synth {

// A light bossa nova in F major.
Signal MenuMusic();
// A slow waltz in A minor that stays out of the way of thinking.
Signal GameMusic();

}  // namespace varnock::synth
