/*
 * Holds two scores and renders each as a track that can repeat without a seam. Perform asks
 * MenuBar or GameBar for the sound of a bar, mixes the bars at fixed steps, adds reverb and folds
 * the tail back onto the start.
 */
#include "Music.h"

#include <span>
#include <string_view>

#include "Instruments.h"

namespace varnock::synth {
namespace {

// Phrases in the notation that Play reads. Bars start at fixed times whatever their phrases add up
// to, so a bass or melody line has to fill the bar by itself: four beats in the menu, three in the
// game.
struct Bar {
  std::string_view bass;
  std::string_view harmony;
  std::string_view melody;
};

// At 104 beats a minute, 16 bars of 4 beats last about 36.9 s.
constexpr double kMenuBeat = 60.0 / 104;
constexpr Bar kMenuScore[] = {
    {"F2:2 C3:2", "A3+C4+E4", "A4:1.5 C5:0.5 E5:1.5 D5:0.5"},
    {"D2:2 A2:2", "A3+C4+F4", "C5 A4:2 -:0.5 A4:0.5"},
    {"G2:2 D3:2", "Bb3+D4+F4", "Bb4:1.5 D5:0.5 F5:1.5 E5:0.5"},
    {"C3:2 G2:2", "Bb3+D4+E4", "D5 G4:2 -"},
    {"A2:2 E2:2", "G3+C4+E4", "C5:1.5 E5:0.5 G5:1.5 E5:0.5"},
    {"D2:2 A2:2", "F#3+C4+D4", "F#5 D5:0.5 C5:1.5 A4"},
    {"G2:2 D3:2", "F3+Bb3+D4", "Bb4:0.5 D5 A4:1.5 G4"},
    {"C3:2 C2:2", "G3+Bb3+E4", "G4:2 -:0.5 G4:0.5 A4:0.5 C5:0.5"},
    {"Bb2:2 F2:2", "A3+D4+F4", "D5:1.5 F5:0.5 A5:1.5 G5:0.5"},
    {"Bb2:2 F2:2", "G3+Db4+F4", "F5 Db5:2 -:0.5 Bb4:0.5"},
    {"A2:2 E2:2", "G3+C4+E4", "C5:1.5 E5:0.5 G5:1.5 E5:0.5"},
    {"D2:2 A2:2", "A3+C4+F4", "F5 D5:2 -:0.5 A4:0.5"},
    {"G2:2 D3:2", "Bb3+D4+F4", "Bb4:0.5 D5 F5:1.5 D5"},
    {"C3:2 G2:2", "G3+Bb3+E4", "E5:0.5 D5 C5:1.5 G4"},
    {"F2:2 C3:2", "A3+C4+D4", "A4:0.5 G4:0.5 F4:3"},
    {"C3:2 E2:2", "Bb3+D4+F4", "-:3 F4:0.5 G4:0.5"},
};

// At 72 beats a minute, 16 bars of 3 beats last 40 s.
constexpr double kGameBeat = 60.0 / 72;
constexpr Bar kGameScore[] = {
    // The harmony is plucked in eighths.
    {"A2:3", "A3 E4 B4 C5 E4 A4", "E5:2 C5"},
    {"F2:3", "F3 C4 E4 A4 C4 E4", "A4:2 C5"},
    {"C3:3", "G3 C4 E4 G4 E4 C4", "E5:1.5 D5:0.5 C5"},
    {"G2:3", "G3 D4 A4 B4 D4 G4", "D5:3"},
    {"D2:3", "F3 A3 D4 F4 D4 A3", "F5:2 D5"},
    {"A2:3", "E3 A3 C4 E4 C4 A3", "C5:1.5 B4:0.5 A4"},
    {"F2:3", "F3 A3 C4 E4 C4 A3", "A4 C5 E5"},
    {"E2:3", "E3 B3 D4 G#4 D4 B3", "B4:3"},
    {"F2:3", "F3 C4 E4 A4 C4 E4", "- C5 A5"},
    {"G2:3", "G3 D4 G4 B4 G4 D4", "G5:2 D5"},
    {"E2:3", "E3 B3 D4 G4 D4 B3", "E5:1.5 D5:0.5 B4"},
    {"A2:3", "A3 C4 E4 A4 E4 C4", "C5:3"},
    {"D2:3", "F3 A3 D4 F4 D4 A3", "- F5 D5"},
    {"E2:3", "E3 B3 D4 G#4 D4 B3", "B4:2 G#4"},
    {"A2:3", "A3 C4 E4 B4 E4 C4", "A4:3"},
    {"E2:3", "E3 B3 D4 E4 G#4 B4", "-:3"},
};

Signal MenuBar(const Bar& bar) {
  const struct {
    double beat;
    double length;
    double gain;
  } chords[] = {{0, 1, 0.17}, {1.5, 0.5, 0.14}, {2.5, 1.2, 0.15}};

  Signal sound;
  Mix(sound, 0, Play(Vibraphone, bar.melody, kMenuBeat), 0.6);
  Mix(sound, 0, Play(Bass, bar.bass, kMenuBeat), 0.4);
  for (const auto& chord : chords) {
    // The menu's harmony is a single step of one beat, so the beat length given to Play is how
    // long the chord is held.
    Mix(sound, chord.beat * kMenuBeat, Play(ElectricPiano, bar.harmony, chord.length * kMenuBeat),
        chord.gain);
  }
  for (int eighth = 0; eighth < 8; ++eighth) {
    // Odd eighths, which fall between the beats, are louder. Adding the number hardly moves the
    // pitch but gives each swish its own random seed.
    Mix(sound, eighth * kMenuBeat / 2, Swish(6000 + eighth, 0.07), eighth % 2 ? 0.06 : 0.035);
  }
  for (const double beat : {1.0, 2.5}) Mix(sound, beat * kMenuBeat, Knock(900, 0.05), 0.07);
  return sound;
}

Signal GameBar(const Bar& bar) {
  Signal sound;
  Mix(sound, 0, Play(ElectricPiano, bar.melody, kGameBeat), 0.36);
  Mix(sound, 0, Play(Pad, bar.melody, kGameBeat), 0.06);
  // Six notes of half a beat fill the three beats.
  Mix(sound, 0, Play(Guitar, bar.harmony, kGameBeat / 2), 0.2);
  Mix(sound, 0, Play(Bass, bar.bass, kGameBeat), 0.34);
  return sound;
}

Signal Perform(std::span<const Bar> score, Signal (*arrange)(const Bar&), double barSeconds) {
  Signal track;
  double now = 0;
  for (const Bar& bar : score) {
    Mix(track, now, arrange(bar));
    now += barSeconds;
  }
  // Reverb comes before the looping, so that its tail is carried over to the start as well.
  return Looped(WithReverb(track, 1.6, 0.35), now);
}

}  // namespace

Signal MenuMusic() { return Perform(kMenuScore, MenuBar, 4 * kMenuBeat); }

Signal GameMusic() { return Perform(kGameScore, GameBar, 3 * kGameBeat); }

}  // namespace varnock::synth
