#pragma once

#include <optional>

#include "engine/GameObject.h"

namespace varnock {

enum class Ease { Linear, In, Out, InOut };

// Plays while it is enabled and its object is shown, and disables itself at its end. It stands
// still while its object is held.
class Tweener : public Component {
 public:
  enum class Style { Once, Loop, PingPong };

  Seconds duration = 1;
  Seconds delay = 0;
  Ease ease = Ease::Linear;
  Style style = Style::Once;
  std::vector<std::function<void()>> onFinished;

  // Goes on from where it is.
  void PlayForward() { Enabled(true); }
  void ResetToBeginning();
  // Plays once from the beginning, without a delay; in 0 s that is done on return.
  void Restart(Seconds length);

 protected:
  virtual void Apply(float factor) = 0;
  void OnEnable() override;
  void Update() override;
  // Disables the tween, then runs `onFinished`.
  void Finish();

 private:
  Seconds elapsed_ = 0;
  std::uint64_t countedFrame_ = 0;
  bool wasHeld_ = false;
};

template <class Value>
class ValueTweener : public Tweener {
 public:
  Value from{}, to{};

 protected:
  Value At(float factor) const { return Lerp(from, to, factor); }
};

class TweenPosition : public ValueTweener<Vec2> {
  void Apply(float factor) override;
};
class TweenScale : public ValueTweener<Vec2> {
  void Apply(float factor) override;
};
class TweenRotation : public ValueTweener<float> {
  void Apply(float factor) override;
};
class TweenAlpha : public ValueTweener<float> {
  void Apply(float factor) override;
};
class TweenColor : public ValueTweener<Color> {
  void Apply(float factor) override;
};

// A smooth curve through points in its object's space.
class NamedPath : public Component {
 public:
  std::string name;
  std::vector<Vec2> points;

  Vec2 WorldPoint(float fraction) const;
};

class TweenPath : public Tweener {
 public:
  Ref<NamedPath> path;

 private:
  void Apply(float factor) override;
};

// Plays its target's tweens forward when its own object is clicked.
class TweenPlayer : public Component {
 public:
  Ref<GameObject> target;

  void Play();
};

// Each starts from the object's present value and replaces its running tween of that kind. Without
// an `ease` the tween keeps the curve it last had. Positions and angles are local.
namespace Tween {

using Curve = std::optional<Ease>;

Ref<TweenPosition> Position(Ref<GameObject> object, Vec2 to, Seconds length, Curve ease = {});
Ref<TweenScale> Scale(Ref<GameObject> object, Vec2 to, Seconds length, Curve ease = {});
Ref<TweenScale> Scale(Ref<GameObject> object, float to, Seconds length, Curve ease = {});
Ref<TweenRotation> Rotation(Ref<GameObject> object, float to, Seconds length, Curve ease = {});
Ref<TweenAlpha> Alpha(Ref<GameObject> object, float to, Seconds length, Curve ease = {});
Ref<TweenColor> Color(Ref<GameObject> object, varnock::Color to, Seconds length, Curve ease = {});
// Throws when the scene has no path of that name.
Ref<TweenPath> AlongPath(Ref<GameObject> object, std::string_view path, Seconds length,
                         Curve ease = {});

}  // namespace Tween
}  // namespace varnock
