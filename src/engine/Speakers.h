#pragma once

#include <memory>
#include <string>

namespace varnock {

// Where sound comes out. A clip is a file of the assets' sounds folder, named by its stem; one
// whose name begins with "Music" is streamed, and only one such plays at a time.
class Speakers {
 public:
  virtual ~Speakers() = default;

  // `voice` is the caller's own number for this sound. A voice that is playing is replaced.
  virtual void Play(int voice, const std::string& clip, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
};

// The sound device, opened without holding up the caller. It is silent when there is none.
std::unique_ptr<Speakers> OpenSpeakers();

// In seconds, with or without a sound device; 0 when there is no such clip.
double ClipLength(const std::string& clip);

}  // namespace varnock
