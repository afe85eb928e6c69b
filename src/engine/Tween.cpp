/*
 * Moves a property of an object from one value to another over time. The functions in Tween set up
 * a component and call Restart; from then on Update adds up the played time, turns it into a
 * factor and hands that to the subclass's Apply. Time is counted as the Scheduler counts it,
 * lateness and holds included, so tweens and routine waits of equal length stay in step.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/widgets/Widget.h"

namespace varnock {
namespace {

// Each curve runs from 0 to 1. Halfway, In gives about 0.29, Out 0.71 and InOut 0.5.
float Eased(Ease ease, double t) {
  using std::numbers::pi;
  switch (ease) {
    case Ease::In: return 1 - std::cos(t * pi / 2);
    case Ease::Out: return std::sin(t * pi / 2);
    case Ease::InOut: return t - std::sin(t * 2 * pi) / (2 * pi);
    case Ease::Linear: break;
  }
  return t;
}

template <class Kind, class Value>
Ref<Kind> Begin(Ref<GameObject> object, Value from, Value to, Seconds length, Tween::Curve ease) {
  // Reusing the component is what makes a new tween replace the running one. The values are set
  // before Restart, which applies the end value at once when the length is 0.
  const Ref<Kind> tween = object->GetOrAdd<Kind>();
  tween->from = from;
  tween->to = to;
  tween->ease = ease.value_or(tween->ease);
  tween->Restart(length);
  return tween;
}

}  // namespace

void Tweener::ResetToBeginning() {
  elapsed_ = 0;
  Apply(0);
}

void Tweener::Restart(Seconds length) {
  duration = length;
  delay = 0;
  style = Style::Once;
  // Starts with the lateness already played: meant for 2.00 but started at 2.01, it begins at
  // 0.01. Marking the frame as counted keeps Update from adding this frame's delta on top.
  elapsed_ = Time::Now() - Scheduler::IntendedTime();
  countedFrame_ = Time::Frame();
  // This way does not go through Finish, so `onFinished` is not run.
  if (length <= 0) Apply(1);
  Enabled(length > 0);
}

// Otherwise the first Update would count a delta from before the tween was enabled.
void Tweener::OnEnable() { countedFrame_ = Time::Frame(); }

// If the hold is seen in frame 10 and found gone in frame 13, the deltas of 11, 12 and 13 are left
// out.
void Tweener::Update() {
  // The frame that finds it held still counts: the hold began in it.
  if (countedFrame_ != Time::Frame() && !wasHeld_) elapsed_ += Time::Delta();
  countedFrame_ = Time::Frame();
  wasHeld_ = gameObject()->IsHeld();
  if (wasHeld_) return;
  Time::KeepAwake();
  const Seconds played = elapsed_ - delay;
  if (played < 0) return;

  // The rounding lets a sum of deltas that falls just short of the duration end in this frame, not
  // one later. A duration of 0 ends any style here, before the division below.
  if (duration <= 0 || (style == Style::Once && played + Scheduler::kRounding >= duration)) {
    Apply(1);
    Finish();
    return;
  }
  // After 1.25 laps Loop is at 0.25, while PingPong is on its way back at 0.75.
  const double laps = played / duration;
  const double t =
      style == Style::PingPong ? 1 - std::abs(std::fmod(laps, 2) - 1) : std::fmod(laps, 1);
  Apply(Eased(ease, t));
}

// Disabling comes before the callbacks, so one that restarts the tween is not undone. They run
// from a copy because a callback may change the list.
void Tweener::Finish() {
  elapsed_ = 0;
  Enabled(false);
  for (const auto& callback : std::vector(onFinished)) callback();
}

void TweenPosition::Apply(float factor) { gameObject()->position = At(factor); }
void TweenScale::Apply(float factor) { gameObject()->scale = At(factor); }
void TweenRotation::Apply(float factor) { gameObject()->angle = At(factor); }
void TweenAlpha::Apply(float factor) { gameObject()->Alpha(At(factor)); }
void TweenColor::Apply(float factor) { Get<Widget>()->color = At(factor); }

// With 4 points, 0.5 lies 1.5 segments along: halfway between points 1 and 2, shaped by 0 and 3.
// At the ends the missing neighbours are replaced by the end point itself. Without points, `at`
// throws.
Vec2 NamedPath::WorldPoint(float fraction) const {
  const int last = static_cast<int>(points.size()) - 1;
  const float along = std::clamp(fraction, 0.f, 1.f) * last;
  const int segment = static_cast<int>(along);
  const auto point = [&](int i) { return points.at(std::max(0, std::min(segment + i, last))); };
  return gameObject()->WorldPose().Apply(
      CatmullRom(along - segment, point(-1), point(0), point(1), point(2)));
}

void TweenPath::Apply(float factor) {
  if (path) gameObject()->WorldPosition(path->WorldPoint(factor));
}

void TweenPlayer::Play() {
  const Ref<GameObject> object = target ? target : gameObject();
  for (const Ref<Tweener>& tween : object->GetAllInChildren<Tweener>()) {
    // The search also returns tweens of objects further down, which are not to play.
    if (tween->gameObject() == object) tween->PlayForward();
  }
}

namespace Tween {

Ref<TweenPosition> Position(Ref<GameObject> object, Vec2 to, Seconds length, Curve ease) {
  return Begin<TweenPosition>(object, object->position, to, length, ease);
}

Ref<TweenScale> Scale(Ref<GameObject> object, Vec2 to, Seconds length, Curve ease) {
  return Begin<TweenScale>(object, object->scale, to, length, ease);
}

Ref<TweenScale> Scale(Ref<GameObject> object, float to, Seconds length, Curve ease) {
  return Scale(object, {to, to}, length, ease);
}

Ref<TweenRotation> Rotation(Ref<GameObject> object, float to, Seconds length, Curve ease) {
  return Begin<TweenRotation>(object, object->angle, to, length, ease);
}

Ref<TweenAlpha> Alpha(Ref<GameObject> object, float to, Seconds length, Curve ease) {
  return Begin<TweenAlpha>(object, object->Alpha(), to, length, ease);
}

Ref<TweenColor> Color(Ref<GameObject> object, varnock::Color to, Seconds length, Curve ease) {
  return Begin<TweenColor>(object, object->Get<Widget>()->color, to, length, ease);
}

Ref<TweenPath> AlongPath(Ref<GameObject> object, std::string_view path, Seconds length,
                         Curve ease) {
  for (const Ref<NamedPath>& candidate : WorldRoot()->GetAllInChildren<NamedPath>()) {
    // The first path of that name wins.
    if (candidate->name != path) continue;
    const Ref<TweenPath> tween = object->GetOrAdd<TweenPath>();
    tween->path = candidate;
    tween->ease = ease.value_or(tween->ease);
    tween->Restart(length);
    return tween;
  }
  throw std::invalid_argument("there is no path " + std::string(path));
}

}  // namespace Tween
}  // namespace varnock
