#pragma once

#include <string_view>

#include "Signal.h"

namespace varnock::synth {

// Plays one note of a frequency in hertz, held for some seconds.
using Instrument = Signal (*)(double hertz, double seconds);

Signal ElectricPiano(double hertz, double seconds);
Signal Vibraphone(double hertz, double seconds);
Signal Guitar(double hertz, double seconds);
Signal Bass(double hertz, double seconds);
Signal Pad(double hertz, double seconds);
Signal Coin(double hertz, double seconds);
// A struck block: wood when low, a clay chip when high.
Signal Knock(double hertz, double seconds);
// A burst of noise around `hertz`: paper, a brush or a shaker.
Signal Swish(double hertz, double seconds);

// Plays a phrase such as "C4+E4+G4:2 -:0.5 F#4 Bb4": notes joined by + sound together, - is a
// rest, and the number after a colon is the length in beats, 1 when left out.
Signal Play(Instrument instrument, std::string_view phrase, double secondsPerBeat);

}  // namespace varnock::synth
