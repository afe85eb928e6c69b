/*
 * Builds the game's short sounds by laying knocks, swishes and notes over one another, each at its
 * own offset in seconds. Effects that play a phrase end in a small room's reverb, and the others
 * stay dry.
 */
#include "Effects.h"

#include "Instruments.h"

namespace varnock::synth {
namespace {

Signal InSmallRoom(const Signal& sound) { return WithReverb(sound, 0.7, 0.35); }

}  // namespace

Signal ButtonTap() {
  Signal sound = Knock(620, 0.09);
  Mix(sound, 0, Swish(3000, 0.015), 0.25);
  return sound;
}

Signal CardsDeal() {
  Signal sound = Swish(2800, 0.14);
  Mix(sound, 0.07, Knock(190, 0.06), 0.18);
  return sound;
}

Signal CardsFlip() {
  Signal sound;
  Mix(sound, 0, Swish(2000, 0.08), 0.5);
  Mix(sound, 0.045, Swish(4200, 0.03));
  Mix(sound, 0.05, Knock(170, 0.08), 0.4);
  return sound;
}

Signal MultipleCardFlipping() {
  constexpr int kCards = 13;
  Signal sound;
  double at = 0;
  for (int card = 0; card < kCards; ++card) {
    Mix(sound, at, Swish(2400 + 130 * card, 0.04), 0.6 + 0.03 * card);
    // The gaps shrink from 55 to 31 ms, so the cards speed up, and the closing flip starts at
    // about 0.56 s.
    at += 0.055 - 0.002 * card;
  }
  Mix(sound, at, CardsFlip(), 0.8);
  return sound;
}

Signal HandWin() { return InSmallRoom(Play(Vibraphone, "G5 C6 E6:2", 0.07)); }

Signal RoundFinished() {
  constexpr double kBeat = 0.12;
  // Both phrases reach their last chord on beat 8, 0.96 s in.
  Signal sound = Play(Vibraphone, "G4 C5 E5 G5:2 F5 A5 B5 E5+C6:7", kBeat);
  Mix(sound, 0, Play(ElectricPiano, "C4+E4:5 G3+D4+F4:3 C3+G3+E4:8", kBeat), 0.35);
  return InSmallRoom(sound);
}

Signal BetOnDesk() {
  Signal sound = Knock(210, 0.08);
  // The high knocks follow one another after 55, 40 and 25 ms, ever softer, like a chip settling.
  Mix(sound, 0, Knock(2300, 0.04));
  Mix(sound, 0.055, Knock(2750, 0.035), 0.8);
  Mix(sound, 0.095, Knock(2500, 0.03), 0.5);
  Mix(sound, 0.12, Knock(2900, 0.03), 0.25);
  return sound;
}

Signal CollectCoins() {
  Signal sound = Play(Coin, "E6 G6 E6:0.7 A6 G6:0.8 C7 A6:0.7 D7 C7:0.8 E7:3", 0.065);
  Mix(sound, 0, Play(Knock, "D7 F7:0.6 C7 E7:0.7 D7 G7:0.6 E7", 0.06), 0.5);
  return InSmallRoom(sound);
}

Signal Versus() {
  constexpr double kImpact = 0.45;
  const Signal fall = Swish(1500, kImpact);
  // A swish dies away, so played backwards it swells up to the impact.
  Signal sound(fall.rbegin(), fall.rend());
  Mix(sound, kImpact, Knock(70, 0.8), 1.4);
  Mix(sound, kImpact, Swish(3500, 0.5), 0.4);
  Mix(sound, kImpact, Play(Guitar, "D3+A3+D4+A4", 0.4), 0.3);
  return InSmallRoom(sound);
}

}  // namespace varnock::synth
