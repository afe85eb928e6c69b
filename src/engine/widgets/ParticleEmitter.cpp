#include "engine/widgets/ParticleEmitter.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Time.h"

namespace varnock {

void ParticleEmitter::Update() {
  const Seconds now = Time::Now();
  std::erase_if(particles_, [&](const Particle& p) { return now - p.born >= lifetime; });
  if (!playing_) return;
  for (owed_ += std::min(Time::Delta(), lifetime) * perSecond; owed_ >= 1; --owed_) {
    const Pose direction{.angle = Random::Between(0, 360)};
    const Vec2 velocity = direction.Apply({speed * Random::Between(0.4f, 1), 0});
    particles_.push_back({velocity, colors.at(Random::Range(0, std::ssize(colors))), now});
  }
}

void ParticleEmitter::OnDisable() {
  particles_.clear();
  playing_ = false;
}

void ParticleEmitter::Draw(DrawItem item, DrawList& frame) const {
  for (const Particle& particle : particles_) {
    const auto age = static_cast<float>(Time::Now() - particle.born);
    const float spent = std::min(1.f, age / static_cast<float>(lifetime));
    const Vec2 place = particle.velocity * age - Vec2(0, gravity * age * age / 2);
    frame.push_back({.content = PictureDraw{picture},
                     .rect = Rect::Around({}, {particleSize, particleSize}),
                     .pose = item.pose.Then({place}),
                     .color = particle.color.WithAlpha(item.color.a * (1 - spent * spent)),
                     .clip = item.clip});
  }
}

}  // namespace varnock
