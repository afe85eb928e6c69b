/*
 * Keeps the playing state as an end time on the engine's clock, and passes the sound on to the
 * speakers when there are some. Stop has to ask IsPlaying before it clears that time, or the
 * speakers would not be told.
 */
#include "engine/Audio.h"

#include <limits>

#include "engine/Time.h"

namespace varnock {
namespace {

std::unique_ptr<Speakers> currentSpeakers;

}  // namespace

void AudioSource::UseSpeakers(std::unique_ptr<Speakers> speakers) {
  currentSpeakers = std::move(speakers);
}

void AudioSource::Volume(float volume) {
  volume_ = volume;
  if (currentSpeakers && IsPlaying()) currentSpeakers->SetVolume(Voice(), volume);
}

void AudioSource::Play() {
  // The old clip ends even when the new one cannot play, as with an empty name or a hidden object.
  Stop();
  if (clip.name.empty() || !IsShown()) return;
  // An infinite end time keeps a looping clip playing until Stop.
  endsAt_ = loop ? std::numeric_limits<Seconds>::infinity() : Time::Now() + ClipLength(clip.name);
  if (currentSpeakers) currentSpeakers->Play(Voice(), clip.name, volume_, loop);
}

void AudioSource::Play(AudioClip next) {
  clip = std::move(next);
  Play();
}

void AudioSource::Stop() {
  if (currentSpeakers && IsPlaying()) currentSpeakers->Stop(Voice());
  endsAt_ = 0;
}

bool AudioSource::IsPlaying() const { return Time::Now() < endsAt_; }

}  // namespace varnock
