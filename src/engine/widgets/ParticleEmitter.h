#pragma once

#include "engine/widgets/Widget.h"

namespace varnock {

// Throws small pictures from its object's origin. They vanish with the object.
class ParticleEmitter : public Widget {
 public:
  std::string picture = "Spark";
  std::vector<Color> colors{kWhite};
  float perSecond = 40;
  float particleSize = 28;
  float speed = 260;    // units a second, at most
  float gravity = 240;  // units a second squared
  Seconds lifetime = 1.2;

  void Play() { playing_ = true; }
  // Those in the air live on.
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }

 private:
  struct Particle {
    Vec2 velocity;
    Color color;
    Seconds born;
  };

  void Update() override;
  void OnDisable() override;
  void Draw(DrawItem item, DrawList& frame) const override;

  std::vector<Particle> particles_;
  double owed_ = 0;
  bool playing_ = false;
};

}  // namespace varnock
