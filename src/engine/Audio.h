#pragma once

#include "engine/GameObject.h"
#include "engine/Speakers.h"

namespace varnock {

// A sound by the stem of its file. The empty name is no sound.
struct AudioClip {
  std::string name;

  bool operator==(const AudioClip&) const = default;
};

// Plays one clip at a time, and falls silent when its object is hidden.
class AudioSource : public Component {
 public:
  AudioClip clip;
  bool loop = false;

  float Volume() const { return volume_; }
  void Volume(float volume);

  void Play();
  void Play(AudioClip next);
  void Stop();
  // By the engine's clock, so the answer is the same with and without a sound device.
  bool IsPlaying() const;

  // Without speakers the game is silent.
  static void UseSpeakers(std::unique_ptr<Speakers> speakers);

 private:
  void OnDisable() override { Stop(); }
  int Voice() const { return static_cast<int>(handle().slot); }

  float volume_ = 1;
  Seconds endsAt_ = 0;
};

}  // namespace varnock
