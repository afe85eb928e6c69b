/*
 * Plays clips through the view's one source, setting its loop flag before each start.
 */
#include "threecard/shared/SoundingView.h"

#include "core/profile/Settings.h"

namespace varnock {

void SoundingView::PlaySound(const AudioClip& clip, bool isLoop) {
  if (!Settings::IsSoundFxOn()) return;
  m_AudioSource->loop = isLoop;
  m_AudioSource->Play(clip);
}

}  // namespace varnock
