#pragma once

#include "engine/Audio.h"

namespace varnock {

// A view of a table game that has an audio source of its own.
class SoundingView : public Component {
 public:
  Ref<AudioSource> m_AudioSource;

  // Plays nothing while effects are switched off.
  void PlaySound(const AudioClip& clip, bool isLoop = false);
};

}  // namespace varnock
