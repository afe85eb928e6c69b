/*
 * Implements the planar geometry behind object placement: curves, upright rectangles, and poses
 * that map points between local and outer space.
 */
#include "engine/Math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varnock {
namespace {

Vec2 Rotated(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians), sin = std::sin(radians);
  return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

}  // namespace

float Length(Vec2 v) { return std::hypot(v.x, v.y); }

// The polynomial is in powers of t. At t = 1 the three terms add up to (p2 - p1) * 2, which the
// half turns into exactly the step from p1 to p2.
Vec2 CatmullRom(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
  const Vec2 linear = p2 - p0;
  const Vec2 square = p0 * 2 - p1 * 5 + p2 * 4 - p3;
  const Vec2 cube = p1 * 3 - p0 - p2 * 3 + p3;
  return p1 + (linear + (square + cube * t) * t) * (t / 2);
}

// Rectangles that do not meet give a `max` below `min` on some axis, which Empty() reports.
Rect Intersection(Rect a, Rect b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

Rect Union(Rect a, Rect b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Vec2 Pose::Apply(Vec2 local) const { return position + Rotated(local * scale, angle); }

Vec2 Pose::Unapply(Vec2 world) const {
  // Undoes Apply in reverse order: the move, then the turn, then the scale.
  const Vec2 v = Rotated(world - position, -angle);
  return {scale.x == 0 ? 0 : v.x / scale.x, scale.y == 0 ? 0 : v.y / scale.y};
}

Pose Pose::Then(const Pose& child) const {
  // A mirror on one axis reverses the sense of turning: under a parent at 30 degrees with scale
  // (-1, 1), a child at 10 ends up at 20, not 40.
  const bool mirrored = (scale.x < 0) != (scale.y < 0);
  return {Apply(child.position), scale * child.scale,
          mirrored ? angle - child.angle : angle + child.angle};
}

Rect Pose::Bounds(Rect local) const {
  const Vec2 first = Apply(local.min);
  // Grown from a real corner, as an all-zero rectangle would pull the origin into the result.
  Rect bounds{first, first};
  for (Vec2 corner : {local.At({1, 0}), local.At({0, 1}), local.max}) {
    const Vec2 point = Apply(corner);
    bounds = Union(bounds, {point, point});
  }
  return bounds;
}

}  // namespace varnock
