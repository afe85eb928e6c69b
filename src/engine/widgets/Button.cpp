#include "engine/widgets/Button.h"

#include "engine/Errors.h"
#include "engine/Tween.h"

namespace varnock {
namespace {

constexpr float kSunkScale = 0.94f;

}  // namespace

void OnClick(Ref<GameObject> object, ClickHandler handler) {
  object->GetOrAdd<EventListener>()->onClick = std::move(handler);
}

void OnPress(Ref<GameObject> object, PressHandler handler) {
  object->GetOrAdd<EventListener>()->onPress = std::move(handler);
}

void PushButton::Sink(bool down) { gameObject()->pressedScale_ = down ? kSunkScale : 1; }

void ClickSound::Play() {
  // A source of its own, since the click often hides the button.
  static Ref<AudioSource> source;
  if (!source) {
    source = GameObject::Create("ClickSound")->Add<AudioSource>();
    KeepAcrossScenes(source);
  }
  source->Play(clip);
}

void ClickSound::Touched(Trigger how) {
  if (how == trigger && (!isAllowed || isAllowed())) Play();
}

// Handlers are called through copies, as one may replace itself.

void SendPress(Ref<GameObject> object, bool down) {
  if (!object) return;
  if (const auto button = object->Get<PushButton>()) button->Sink(down);
  if (const auto sound = object->Get<ClickSound>()) {
    sound->Touched(down ? ClickSound::Trigger::Press : ClickSound::Trigger::Release);
  }
  if (const auto listener = object->Get<EventListener>(); listener && listener->onPress) {
    Errors::Catch(object->name, [&] { PressHandler(listener->onPress)(object, down); });
  }
}

void SendClick(Ref<GameObject> object) {
  if (!object) return;
  if (const auto sound = object->Get<ClickSound>()) sound->Touched(ClickSound::Trigger::Click);
  if (const auto listener = object->Get<EventListener>(); listener && listener->onClick) {
    Errors::Catch(object->name, [&] { ClickHandler(listener->onClick)(object); });
  }
  if (const auto button = object->Get<PushButton>()) {
    for (const auto& action : std::vector(button->onClick)) Errors::Catch(object->name, action);
  }
  if (const auto player = object->Get<TweenPlayer>()) player->Play();
}

}  // namespace varnock
