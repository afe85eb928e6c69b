/*
 * Runs a group of tweeners as one by enabling members and counting their finish callbacks. Awake
 * hooks OnTweenFinished to the members and leaves them disabled. OnEnable resets the count and
 * lets PlayAfter start what is due; each finish raises the count and asks again, until it equals
 * the number of entries and the composite's own callbacks run.
 */
#include "foundation/behaviours/CompositeTweeners.h"

namespace varnock {
namespace {

void Enable(const std::vector<Ref<Tweener>>& tweeners, bool enabled) {
  for (const Ref<Tweener>& tweener : tweeners) {
    if (tweener) tweener->Enabled(enabled);
  }
}

template <class Composite>
Ref<Composite> BeginOn(Ref<GameObject> object, Seconds duration) {
  const Ref<Composite> composite = object->GetOrAdd<Composite>();
  composite->Restart(duration);
  return composite;
}

}  // namespace

void CompositeTweener::Awake() {
  for (const Ref<Tweener>& tweener : tweeners) {
    if (tweener) tweener->onFinished.emplace_back(Bind(this, &CompositeTweener::OnTweenFinished));
  }
  Enable(tweeners, false);
}

void CompositeTweener::OnEnable() {
  finished_ = 0;
  PlayAfter(finished_);
}

void CompositeTweener::OnDisable() { Enable(tweeners, false); }

void CompositeTweener::OnTweenFinished() {
  // A member that was played on its own is no part of a play.
  if (!Enabled()) return;
  if (++finished_ < tweeners.size()) return PlayAfter(finished_);
  // Walks a copy, so a callback may change onFinished without breaking the loop.
  for (const auto& callback : std::vector(onFinished)) callback();
  Enabled(false);
}

Ref<TweenConcurrent> TweenConcurrent::Begin(Ref<GameObject> go, Seconds duration) {
  return BeginOn<TweenConcurrent>(go, duration);
}

void TweenConcurrent::PlayAfter(size_t finished) {
  if (finished == 0) Enable(tweeners, true);
}

Ref<TweenSequence> TweenSequence::Begin(Ref<GameObject> go, Seconds duration) {
  return BeginOn<TweenSequence>(go, duration);
}

void TweenSequence::PlayAfter(size_t finished) {
  // With three members, the counts 0, 1 and 2 start them in turn.
  if (finished < tweeners.size() && tweeners[finished]) tweeners[finished]->Enabled(true);
}

}  // namespace varnock
