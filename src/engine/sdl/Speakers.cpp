/*
 * Plays sound effects and music on a thread of its own, and reads the lengths of clips. Requests
 * become commands in a queue guarded by a mutex; the thread takes them in order and runs them on a
 * Mixer that it alone creates, uses and destroys. Voices are the callers' numbers, which the Mixer
 * ties to a mixing channel or to its single piece of music. If the device does not open, commands
 * are still taken off the queue but do nothing.
 */
#include "engine/Speakers.h"

#include <SDL_mixer.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/sdl/Sdl.h"
#include "platform/Folders.h"

namespace varnock {
namespace {

constexpr int kSampleRate = 44100, kBufferSamples = 1024, kChannels = 16;
// An effect that had to wait longer than this for the device would no longer match the screen.
constexpr std::chrono::milliseconds kStaleEffect{250};

std::filesystem::path FileOf(const std::string& clip) {
  return platform::AssetFolder() / "sounds" / std::filesystem::path(clip + ".wav").filename();
}

int LevelOf(float volume) { return sdl::Snap(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME); }

// The open sound device.
class Mixer {
 public:
  Mixer() {
    open_ = audio_.IsRunning() &&
            Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (open_) Mix_AllocateChannels(kChannels);
  }

  ~Mixer() {
    // Clips are freed before the device closes; audio_, declared first, is destroyed last.
    music_.reset();
    effects_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
  }

  bool IsOpen() const { return open_; }

  void Play(int voice, const std::string& clip, float volume, bool loop) {
    // Clears the voice's old channel first, so a voice is never in voices_ twice and ChannelOf's
    // first match is the only one.
    Stop(voice);
    const int repeats = loop ? -1 : 0;
    if (clip.starts_with("Music")) {
      // There is room for one piece of music, so this also ends another voice's.
      music_.reset(Mix_LoadMUS(FileOf(clip).c_str()));
      musicVoice_ = voice;
      Mix_VolumeMusic(LevelOf(volume));
      if (music_) Mix_PlayMusic(music_.get(), repeats);
      return;
    }
    auto& effect = effects_[clip];
    // A clip that fails to load stays null here and is tried again at its next Play.
    if (!effect) effect.reset(Mix_LoadWAV(FileOf(clip).c_str()));
    // Gives -1 when all 16 channels are busy; the new effect is then dropped rather than cutting
    // another off.
    const int channel = Mix_GroupAvailable(-1);
    if (!effect || channel < 0) return;
    voices_.at(channel) = voice;
    Mix_Volume(channel, LevelOf(volume));
    Mix_PlayChannel(channel, effect.get(), repeats);
  }

  void Stop(int voice) {
    if (musicVoice_ == voice) music_.reset();
    if (const auto channel = ChannelOf(voice)) {
      Mix_HaltChannel(*channel);
      voices_.at(*channel).reset();
    }
  }

  void SetVolume(int voice, float volume) {
    // musicVoice_ keeps its value after the music is freed, so music_ is checked as well.
    if (music_ && musicVoice_ == voice) Mix_VolumeMusic(LevelOf(volume));
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, LevelOf(volume));
  }

 private:
  std::optional<int> ChannelOf(int voice) const {
    const auto found = std::find(voices_.begin(), voices_.end(), voice);
    if (found == voices_.end()) return std::nullopt;
    return static_cast<int>(found - voices_.begin());
  }

  sdl::Subsystem audio_{SDL_INIT_AUDIO};
  bool open_ = false;
  std::map<std::string, sdl::Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
  std::array<std::optional<int>, kChannels> voices_;
  sdl::Owned<Mix_Music, Mix_FreeMusic> music_;
  std::optional<int> musicVoice_;
};

// Opening the device and reading clips can be slow, so a thread of its own does both.
class MixerSpeakers final : public Speakers {
 public:
  void Play(int voice, const std::string& clip, float volume, bool loop) override {
    const auto staleAt = std::chrono::steady_clock::now() + kStaleEffect;
    Post([=](Mixer& mixer) {
      const bool lasting = loop || clip.starts_with("Music");
      // A late effect still stops its voice, as playing it would have. One posted at 0 ms and
      // reached at 300 ms is dropped, while loops and music start however late.
      if (!lasting && std::chrono::steady_clock::now() > staleAt) return mixer.Stop(voice);
      mixer.Play(voice, clip, volume, loop);
    });
  }

  void Stop(int voice) override {
    Post([=](Mixer& mixer) { mixer.Stop(voice); });
  }

  void SetVolume(int voice, float volume) override {
    Post([=](Mixer& mixer) { mixer.SetVolume(voice, volume); });
  }

 private:
  using Command = std::function<void(Mixer&)>;

  void Post(Command command) {
    const std::lock_guard lock(mutex_);
    commands_.push_back(std::move(command));
    posted_.notify_one();
  }

  void Run(const std::stop_token& stop) {
    Mixer mixer;
    std::unique_lock lock(mutex_);
    // After a stop is requested this still returns true until the queue is empty, so commands
    // already posted are run.
    while (posted_.wait(lock, stop, [this] { return !commands_.empty(); })) {
      const Command command = std::move(commands_.front());
      commands_.pop_front();
      // Unlocked while the command runs, so that a slow load does not hold up callers in Post.
      lock.unlock();
      if (mixer.IsOpen()) command(mixer);
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::deque<Command> commands_;
  // Declared last, so that it starts once the queue and mutex exist and is stopped and joined
  // before they are destroyed.
  std::jthread thread_{[this](const std::stop_token& stop) { Run(stop); }};
};

}  // namespace

std::unique_ptr<Speakers> OpenSpeakers() {
  // Without a sound card ALSA only fills the terminal with complaints; a sound server may still be
  // there.
  if (std::error_code unreadable; !std::filesystem::exists("/dev/snd", unreadable)) {
    // Has to be set before MixerSpeakers starts the thread that opens the device.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio");
  }
  return std::make_unique<MixerSpeakers>();
}

double ClipLength(const std::string& clip) {
  // The clips are our own, and all have the plain WAV header: the format, then the samples.
  constexpr std::size_t kHeaderSize = 44, kBytesPerSecondAt = 28, kDataSizeAt = 40;
  std::array<char, kHeaderSize> header{};
  if (!std::ifstream(FileOf(clip), std::ios::binary).read(header.data(), header.size())) return 0;
  const auto field = [&](std::size_t at) {
    Uint32 value = 0;
    SDL_memcpy(&value, &header.at(at), sizeof value);
    return static_cast<double>(SDL_SwapLE32(value));
  };
  // 88200 bytes of samples at 176400 bytes per second last 0.5 seconds. A rate of 0 gives 0, as
  // does a file too short for the header.
  return field(kBytesPerSecondAt) > 0 ? field(kDataSizeAt) / field(kBytesPerSecondAt) : 0;
}

}  // namespace varnock
