#pragma once

#include <vector>

#include "engine/Tween.h"

namespace varnock {

// A tween that animates nothing itself, but plays others. Each enabling is a new play, and
// disabling stops the members where they are.
class CompositeTweener : public Tweener {
 public:
  // Set before the object is first shown.
  std::vector<Ref<Tweener>> tweeners;

 protected:
  // Starts whichever members are due once that many have finished.
  virtual void PlayAfter(size_t finished) = 0;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override {}
  void Apply(float /*factor*/) override {}
  void OnTweenFinished();

  size_t finished_ = 0;
};

// Plays its members all at once, and ends with the last of them.
class TweenConcurrent : public CompositeTweener {
 public:
  static Ref<TweenConcurrent> Begin(Ref<GameObject> go, Seconds duration);

 private:
  void PlayAfter(size_t finished) override;
};

// Plays its members one after the other. It gets no further than an empty entry.
class TweenSequence : public CompositeTweener {
 public:
  static Ref<TweenSequence> Begin(Ref<GameObject> go, Seconds duration);

 private:
  void PlayAfter(size_t finished) override;
};

}  // namespace varnock
