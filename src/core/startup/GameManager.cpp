/*
 * Runs the application's long-lived side: it starts push and analytics, reports activations, saves
 * data on quitting, and plays music and effects. Awake publishes the instance and connects the
 * click sound and quit prompt to it, so PlaySound may be called only after that. Music uses the
 * source on the manager's own object, and effects share the pool in m_AudioSource.
 */
#include "core/startup/GameManager.h"

#include "analytics/EventParameterMapping.h"
#include "analytics/GameAnalyticsEventTracker.h"
#include "analytics/attribution/SingularManager.h"
#include "core/profile/PlayerProfile.h"
#include "core/profile/Settings.h"
#include "core/push/PushNotificationManager.h"
#include "core/startup/GameConfig.h"
#include "engine/widgets/Button.h"
#include "foundation/navigation/BackKey.h"
#include "foundation/storage/LocalStorage.h"
#include "platform/Platform.h"

namespace varnock {
namespace {

constexpr float kMenuVolume = 0.2F;
constexpr float kGameVolume = 0.5F;

void StartServices() {
  // The game has no use for a notification beyond being opened by it.
  const auto ignore = [](const platform::PushNotification&) {};
  platform::Get().push->Start({.appId = GameConfig::ONESIGNAL_APPID(),
                               .onOpened = ignore,
                               .onReceived = ignore,
                               .showsWhileInFront = false});
  GameAnalyticsEventTracker::StartTracking(EventParameterMapping::APP_NAME, "kt_varnock",
                                           EventParameterMapping::GetParameterValue);
  platform::Get().push->RequestIds([](const std::string& /*userId*/, const std::string& pushToken) {
    SingularManager::RegisterToken(pushToken);
  });
}

// Activation has to wait for the social service. If that is not ready, the report is passed to
// Init as its callback.
void ReportActivation() {
  const auto activate = [] { platform::Get().social->ActivateApp(); };
  if (platform::Get().social->IsInitialized()) {
    activate();
  } else {
    platform::Get().social->Init(activate);
  }
}

}  // namespace

void GameManager::Awake() {
  Instance = this;
  KeepAcrossScenes(this);
  // The function itself is stored, not its result, so a later change of the setting still counts.
  ClickSound::isAllowed = Settings::IsSoundFxOn;
  AndroidBackKeyManager::showQuitPrompt = WhileAlive(this, [this] {
    if (m_ExitScreen) m_ExitScreen->SetActive(true);
  });
  StartServices();
}

void GameManager::Start() { ReportActivation(); }

void GameManager::RegisterOneSignal(bool status) {
  if (status) PushNotificationManager::RegisterOneSignal();
}

void GameManager::OnApplicationFocus(bool focused) {
  if (focused) {
    ReportActivation();
    return;
  }
  // Losing the focus closes the session's books: the last result is recorded and the count of
  // rounds starts again from zero.
  PlayerProfile::last_round_result(PlayerProfile::round_result);
  PlayerProfile::rounds_in_session = 0;
}

void GameManager::OnApplicationQuit() { GameStore().SaveWithHash(); }

void GameManager::PlaySoundFX(const AudioClip& clip, bool isLoop) {
  if (!Settings::IsSoundFxOn()) return;
  // Writing the bound as `i + 1 < size` leaves out the last source and also copes with an empty
  // pool, where `size - 1` would wrap around. With nine sources, indexes 0 to 7 are tried, and a
  // sound that finds them busy is dropped.
  for (std::size_t i = 0; i + 1 < m_AudioSource.size(); ++i) {
    AudioSource& source = *m_AudioSource[i];
    if (source.IsPlaying()) continue;
    source.loop = isLoop;
    source.Play(clip);
    return;
  }
}

void GameManager::StartMenuMusic() { StartMusic(MenuSound, kMenuVolume, m_bIsMenuMusicPlaying); }

void GameManager::StartGameMusic() { StartMusic(InGameSound, kGameVolume, m_bIsGameMusicPlaying); }

void GameManager::StartMusic(const AudioClip& track, float volume, bool& isPlaying) {
  if (!Settings::IsMusicOn() || isPlaying) return;
  // StopMusic clears both flags, including the one `isPlaying` refers to, so the flag can be set
  // only after it.
  StopMusic();
  Get<AudioSource>()->Volume(volume);
  Get<AudioSource>()->Play(track);
  isPlaying = true;
}

void GameManager::StopMusic() {
  Get<AudioSource>()->Stop();
  m_bIsMenuMusicPlaying = false;
  m_bIsGameMusicPlaying = false;
}

void PlaySound(AudioClip GameManager::*clip) {
  GameManager& manager = *GameManager::Instance;
  manager.PlaySoundFX(manager.*clip);
}

}  // namespace varnock
