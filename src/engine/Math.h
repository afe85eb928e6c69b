#pragma once

#include <cstdint>

namespace varnock {

using Seconds = double;

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2() = default;
  // Takes any kinds of number, so that `{column * 48, 0.5}` needs no casts.
  template <class X, class Y>
  constexpr Vec2(X xValue, Y yValue)
      : x(static_cast<float>(xValue)), y(static_cast<float>(yValue)) {}

  bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
};

float Length(Vec2 v);

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kRed{1, 0, 0, 1};

constexpr float Lerp(float a, float b, float t) { return a * (1 - t) + b * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// The uniform Catmull-Rom curve between p1 (t = 0) and p2 (t = 1).
Vec2 CatmullRom(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);

// An upright rectangle: `min` is its bottom-left corner.
struct Rect {
  Vec2 min, max;

  static constexpr Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2, center + size / 2};
  }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  // (0, 0) is the bottom-left corner and (1, 1) the top-right one.
  constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

inline constexpr Rect kEverywhere{{-1e6, -1e6}, {1e6, 1e6}};

Rect Intersection(Rect a, Rect b);
Rect Union(Rect a, Rect b);

// Scales, then turns anticlockwise, then moves. Poses combine without ever shearing.
struct Pose {
  Vec2 position;
  Vec2 scale{1, 1};
  float angle = 0;  // degrees

  Vec2 Apply(Vec2 local) const;
  // An axis scaled to nothing maps back to 0.
  Vec2 Unapply(Vec2 world) const;
  Pose Then(const Pose& child) const;
  // The upright rectangle around a local one.
  Rect Bounds(Rect local) const;
  bool operator==(const Pose&) const = default;
};

}  // namespace varnock
