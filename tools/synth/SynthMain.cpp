/*
 * Renders a fixed table of sounds, scales each to its own peak and writes them as WAV files into
 * the folder named on the command line.
 */
#include <exception>
#include <filesystem>
#include <iostream>

#include "Effects.h"
#include "Music.h"
#include "Signal.h"

namespace varnock::synth {
namespace {

struct Clip {
  const char* file;
  Signal (*render)();
  double peak;
};

// The peaks leave room for the music and several effects to sound at once.
constexpr Clip kClips[] = {
    {"ButtonTap.wav", ButtonTap, 0.3},   {"CardsDeal.wav", CardsDeal, 0.25},
    {"CardsFlip.wav", CardsFlip, 0.35},  {"MultipleCardFlipping.wav", MultipleCardFlipping, 0.3},
    {"HandWin.wav", HandWin, 0.3},       {"RoundFinished.wav", RoundFinished, 0.4},
    {"BetOnDesk.wav", BetOnDesk, 0.3},   {"CollectCoins.wav", CollectCoins, 0.3},
    {"VsSoundEffect.wav", Versus, 0.45}, {"MusicMenu.wav", MenuMusic, 0.3},
    {"MusicGame.wav", GameMusic, 0.2},
};

void WriteClips(const std::filesystem::path& folder) {
  // Creates missing parents too, and accepts a folder that already exists, so reruns work.
  std::filesystem::create_directories(folder);
  // An exception ends the loop: clips earlier in the table stay on disk, later ones are not
  // written.
  for (const Clip& clip : kClips)
    WriteWav(folder / clip.file, Normalized(clip.render(), clip.peak));
}

}  // namespace
}  // namespace varnock::synth

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: varnock-synth FOLDER\n";
    // Exit status 2 marks wrong usage, 1 a failed run.
    return 2;
  }
  try {
    varnock::synth::WriteClips(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "varnock-synth: " << error.what() << '\n';
    return 1;
  }
}
