/*
 * Turns written phrases into sound. Play splits a phrase into steps, Frequency turns each note
 * into hertz, an instrument renders it and Mix adds it to the track. Every instrument ends in
 * Faded, so that notes neither start nor stop with a click. Most render a release beyond the time
 * asked for, which rings on under the next note.
 */
#include "Instruments.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <random>
#include <sstream>
#include <string>

namespace varnock::synth {
namespace {

// Takes whole turns rather than radians, so callers can pass hertz times seconds.
double Sine(double cycles) { return std::sin(2 * std::numbers::pi * cycles); }

// The ratio is to the note's own frequency, and decaySeconds is the time to fall to 1/e, about
// 37%.
struct Partial {
  double ratio;
  double gain;
  double decaySeconds;
};

// Anything struck or plucked: sine waves that die away, each at its own pace.
Signal Struck(double hertz, double seconds, std::initializer_list<Partial> partials) {
  return Render(seconds, [&](double t) {
    double sum = 0;
    for (const Partial& partial : partials) {
      sum += partial.gain * std::exp(-t / partial.decaySeconds) * Sine(hertz * partial.ratio * t);
    }
    return sum;
  });
}

double Frequency(const std::string& note) {
  // A letter's place is its distance in semitones from C, with blanks for the black keys. Bb4
  // gives 12 * 4 + 11 - 1 = 58, one above concert A's 57, so about 466 Hz.
  constexpr std::string_view kSemitones = "C D EF G A B";
  constexpr int kConcertA = 4 * 12 + 9;
  int semitone = 12 * (note.back() - '0') + static_cast<int>(kSemitones.find(note.front()));
  if (note.at(1) == '#') ++semitone;
  if (note.at(1) == 'b') --semitone;
  return 440 * std::exp2((semitone - kConcertA) / 12.0);
}

}  // namespace

Signal ElectricPiano(double hertz, double seconds) {
  constexpr double kRelease = 0.15;
  const auto wave = [hertz](double t) {
    // Shifts the phase by up to 0.22 of a cycle at first and 0.06 later, which makes the start of
    // the note brighter than the rest.
    const double bite = (0.06 + 0.16 * std::exp(-t / 0.2)) * Sine(hertz * t);
    return std::exp(-t / 1.2) * Sine(hertz * t + bite);
  };
  return Faded(Render(seconds + kRelease, wave), 0.005, kRelease);
}

Signal Vibraphone(double hertz, double seconds) {
  constexpr double kRelease = 0.35;
  // The partial at 1.004 beats slowly against the first, 1.76 times a second at 440 Hz.
  const Signal bar = Struck(hertz, seconds + kRelease,
                            {{1, 0.8, 0.9}, {1.004, 0.2, 1.2}, {2, 0.06, 0.4}, {4, 0.16, 0.12}});
  return Faded(bar, 0.003, kRelease);
}

Signal Guitar(double hertz, double seconds) {
  constexpr double kRelease = 0.6;
  const Signal string =
      Struck(hertz, seconds + kRelease,
             {{1, 1, 0.7}, {2, 0.45, 0.4}, {3, 0.24, 0.22}, {4, 0.1, 0.14}, {6, 0.05, 0.06}});
  return Faded(string, 0.004, kRelease);
}

Signal Bass(double hertz, double seconds) {
  return Faded(Struck(hertz, seconds, {{1, 1, 0.9}, {2, 0.55, 0.5}, {3, 0.2, 0.2}}), 0.01, 0.08);
}

Signal Pad(double hertz, double seconds) {
  constexpr double kSwell = 0.8;
  const auto wave = [hertz](double t) {
    return 0.6 * Sine(hertz * t) + 0.25 * Sine(hertz * 1.003 * t) + 0.15 * Sine(hertz * 1.998 * t);
  };
  return Faded(Render(seconds + kSwell, wave), kSwell, kSwell);
}

Signal Coin(double hertz, double seconds) {
  constexpr double kRelease = 0.25;
  const Signal metal =
      Struck(hertz, seconds + kRelease, {{1, 1, 0.1}, {2.4, 0.3, 0.05}, {3.9, 0.12, 0.02}});
  return Faded(metal, 0.001, kRelease);
}

Signal Knock(double hertz, double seconds) {
  const Signal block = Struck(
      hertz, seconds, {{1, 1, seconds / 6}, {1.6, 0.4, seconds / 10}, {2.7, 0.2, seconds / 16}});
  return Faded(block, 0.001, seconds / 4);
}

Signal Swish(double hertz, double seconds) {
  // Seeded by the pitch, so that every build makes the same sounds.
  std::minstd_rand random(static_cast<unsigned>(hertz));
  const Signal noise = Render(seconds, [&](double t) {
    const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
    return 3 * white * std::exp(-4 * t / seconds);
  });
  Signal band = LowPassed(LowPassed(noise, hertz), 2 * hertz);
  // Taking away what lies below a third of the pitch leaves a band around it.
  Mix(band, 0, LowPassed(band, hertz / 3), -1);
  return Faded(band, seconds / 5, seconds / 4);
}

Signal Play(Instrument instrument, std::string_view phrase, double secondsPerBeat) {
  Signal track;
  double now = 0;
  std::istringstream steps{std::string(phrase)};
  for (std::string step; steps >> step;) {
    const std::size_t colon = step.find(':');
    const double beats = colon == std::string::npos ? 1 : std::stod(step.substr(colon + 1));
    const double seconds = beats * secondsPerBeat;
    std::istringstream notes(step.substr(0, colon));
    for (std::string note; std::getline(notes, note, '+');) {
      if (note != "-") Mix(track, now, instrument(Frequency(note), seconds));
    }
    // Time moves by the written length, not by the sound's, so tails overlap and a rest only moves
    // the clock.
    now += seconds;
  }
  return track;
}

}  // namespace varnock::synth
