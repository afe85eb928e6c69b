#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace varnock::synth {

constexpr int kSampleRate = 44100;

// Mono samples; full scale is 1.
using Signal = std::vector<double>;

std::size_t SampleCount(double seconds);

// Samples `wave`, a function of the time in seconds.
template <typename Wave>
Signal Render(double seconds, Wave wave) {
  Signal signal(SampleCount(seconds));
  for (std::size_t i = 0; i < signal.size(); ++i) {
    signal[i] = wave(static_cast<double>(i) / kSampleRate);
  }
  return signal;
}

// Adds `sound` to `track` from `at` seconds on, lengthening the track as needed.
void Mix(Signal& track, double at, const Signal& sound, double gain = 1);

// Ramps both ends, so that the sound neither starts nor stops with a click.
Signal Faded(Signal signal, double attack, double release);
Signal LowPassed(Signal signal, double cutoffHz);
Signal WithReverb(Signal dry, double decaySeconds, double wet);
Signal Normalized(Signal signal, double peak);

// Cuts to `seconds` and lays what still rings over the start, so that repeating leaves no seam.
Signal Looped(const Signal& signal, double seconds);

// As 16-bit PCM. Throws when the file cannot be written.
void WriteWav(const std::filesystem::path& file, const Signal& signal);

}  // namespace varnock::synth
