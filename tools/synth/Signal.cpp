/*
 * Works on one-channel sound held as plain samples, from mixing and shaping to the finished WAV
 * file. Mix and WithReverb lengthen a signal to make room for tails, and Looped folds such a tail
 * back onto the start. WriteWav does not clamp, so samples have to lie between -1 and 1 by then,
 * which Normalized achieves with a peak of at most 1.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>

namespace varnock::synth {
namespace {

// A wall's repeated echo, which loses 60 dB in `decaySeconds`.
Signal Echoed(Signal signal, double delaySeconds, double decaySeconds) {
  const std::size_t delay = SampleCount(delaySeconds);
  // In decaySeconds the echo goes round decaySeconds / delaySeconds times, which multiplies up to
  // 0.001, or -60 dB. A delay of 0.0253 s with a decay of 1.6 s gives about 0.9.
  const double feedback = std::pow(0.001, delaySeconds / decaySeconds);
  for (std::size_t i = delay; i < signal.size(); ++i) signal[i] += feedback * signal[i - delay];
  return signal;
}

// An all-pass filter: smears distinct echoes into a wash without colouring them.
Signal Diffused(const Signal& signal, double delaySeconds) {
  constexpr double kGain = 0.6;
  const std::size_t delay = SampleCount(delaySeconds);
  // Kept apart from the input, because each sample needs both the earlier input and the earlier
  // output.
  Signal out(signal.size());
  for (std::size_t i = 0; i < signal.size(); ++i) {
    out[i] = -kGain * signal[i];
    if (i >= delay) out[i] += signal[i - delay] + kGain * out[i - delay];
  }
  return out;
}

void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

std::size_t SampleCount(double seconds) { return std::lround(seconds * kSampleRate); }

void Mix(Signal& track, double at, const Signal& sound, double gain) {
  const std::size_t start = SampleCount(at);
  track.resize(std::max(track.size(), start + sound.size()));
  for (std::size_t i = 0; i < sound.size(); ++i) track[start + i] += gain * sound[i];
}

Signal Faded(Signal signal, double attack, double release) {
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const double elapsed = static_cast<double>(i) / kSampleRate;
    const double left = static_cast<double>(signal.size() - 1 - i) / kSampleRate;
    // The first and last samples become 0. Both times must be above zero, or those samples would
    // be 0 / 0.
    signal[i] *= std::min({1.0, elapsed / attack, left / release});
  }
  return signal;
}

Signal LowPassed(Signal signal, double cutoffHz) {
  const double pull = 1 - std::exp(-2 * std::numbers::pi * cutoffHz / kSampleRate);
  double level = 0;
  for (double& sample : signal) {
    level += pull * (sample - level);
    sample = level;
  }
  return signal;
}

Signal WithReverb(Signal dry, double decaySeconds, double wet) {
  constexpr double kPreDelay = 0.02;
  // Gives the echoes room to ring on after the sound: 0.8 s for a decay of 1.6 s.
  dry.resize(dry.size() + SampleCount(decaySeconds / 2));
  const Signal muffled = LowPassed(dry, 2800);
  Signal room;
  for (const double delay : {0.0253, 0.0297, 0.0339, 0.0371, 0.0411, 0.0437}) {
    Mix(room, 0, Echoed(muffled, delay, decaySeconds), 1.0 / 6);
  }
  for (const double delay : {0.0126, 0.0051, 0.0017}) room = Diffused(room, delay);
  Mix(dry, kPreDelay, Faded(room, kPreDelay, decaySeconds / 4), wet);
  return dry;
}

Signal Normalized(Signal signal, double peak) {
  double loudest = 0;
  for (const double sample : signal) loudest = std::max(loudest, std::abs(sample));
  // Silence has no peak to scale by.
  if (loudest == 0) return signal;
  for (double& sample : signal) sample *= peak / loudest;
  return signal;
}

Signal Looped(const Signal& signal, double seconds) {
  Signal loop(SampleCount(seconds));
  // With a loop of 4 samples, sample 5 is added to sample 1. The loop must come to at least one
  // sample, or the remainder has no divisor.
  for (std::size_t i = 0; i < signal.size(); ++i) loop[i % loop.size()] += signal[i];
  return loop;
}

void WriteWav(const std::filesystem::path& file, const Signal& signal) {
  constexpr std::size_t kSampleBytes = 2;
  constexpr std::size_t kFormatBytes = 16;
  // The word WAVE takes 4 bytes, the format chunk 8 + 16 and the data chunk's header 8.
  constexpr std::size_t kHeaderBytesAfterSize = 36;
  constexpr std::size_t kPcm = 1;
  constexpr std::size_t kChannels = 1;
  const std::size_t dataBytes = signal.size() * kSampleBytes;

  std::string bytes = "RIFF";
  AppendLittleEndian(bytes, kHeaderBytesAfterSize + dataBytes, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, kFormatBytes, 4);
  AppendLittleEndian(bytes, kPcm, 2);
  AppendLittleEndian(bytes, kChannels, 2);
  AppendLittleEndian(bytes, kSampleRate, 4);
  AppendLittleEndian(bytes, kSampleRate * kSampleBytes, 4);
  AppendLittleEndian(bytes, kSampleBytes, 2);
  AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
  bytes += "data";
  AppendLittleEndian(bytes, dataBytes, 4);
  for (const double sample : signal) {
    AppendLittleEndian(bytes, static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)), 2);
  }

  std::ofstream out(file, std::ios::binary);
  // Flushed before the check, so that a failure to write the last bytes is noticed too.
  if (!(out << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace varnock::synth
