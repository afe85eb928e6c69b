#pragma once

#include <vector>

#include "engine/Audio.h"
#include "engine/Bitmap.h"
#include "engine/GameObject.h"

namespace varnock {

// The application object, which outlives scenes. It starts the outside services, plays the music
// and the sound effects, and holds the quit prompt.
class GameManager : public Component {
 public:
  static inline Ref<GameManager> Instance;
  // Builds m_ExitScreen. A higher layer owns the prompt, so the application sets this at start.
  static inline Template exitScreenTemplate;

  Ref<GameObject> m_ExitScreen;
  // The player's own social-network picture, once it has been downloaded.
  BitmapPtr mFaceBookTex;
  // The sources of effects. The last one is never used.
  std::vector<Ref<AudioSource>> m_AudioSource;

  AudioClip MenuSound;
  AudioClip InGameSound;
  AudioClip ButtonTapSound;
  AudioClip CardsDealSound;
  AudioClip CardsFlipSound;
  AudioClip HandWinSound;
  AudioClip MultipleCardFlippingSound;
  AudioClip RoundFinishedSound;

  // Plays nothing while effects are switched off, or every source is busy.
  void PlaySoundFX(const AudioClip& clip, bool isLoop = false);

  // The two tracks share the object's own source: starting one replaces the other, and either stop
  // silences it. A start does nothing while music is switched off or that track is playing.
  void StartMenuMusic();
  void StartGameMusic();
  void StopMenuMusic() { StopMusic(); }
  void StopGameMusic() { StopMusic(); }

  // With true, tags the player at the push service.
  static void RegisterOneSignal(bool status);

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  void StartMusic(const AudioClip& track, float volume, bool& isPlaying);
  void StopMusic();

  bool m_bIsMenuMusicPlaying = false;
  bool m_bIsGameMusicPlaying = false;
};

// One of the manager's own effects: `PlaySound(&GameManager::CardsDealSound)`.
void PlaySound(AudioClip GameManager::*clip);
inline void PlayTapSound() { PlaySound(&GameManager::ButtonTapSound); }

}  // namespace varnock
