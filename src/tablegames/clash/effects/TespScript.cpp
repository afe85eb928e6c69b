/*
 * Moves a dot from corner to corner of a widget, waiting out each side before the next begins.
 */
#include "tablegames/clash/effects/TespScript.h"

#include <array>

#include "engine/Tween.h"

namespace varnock {
namespace {

constexpr Seconds kAcross = 0.2, kAlong = 0.3;
constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};

}  // namespace

Routine LapOfBorder(Ref<Widget> widget, Ref<GameObject> dot, Seconds across, Seconds along) {
  const Vec2 reach = widget->size / 2 - kBorderDotInset;
  // The last corner is the top left, so side 0 runs across the top.
  Tween::Position(dot, reach * kCorners.back(), 0);
  for (size_t side = 0; side < kCorners.size(); ++side) {
    const Seconds length = side % 2 == 0 ? across : along;
    Tween::Position(dot, reach * kCorners[side], length);
    co_await Wait(length);
  }
}

Routine TespScript::PlayDotAnimation(Ref<Widget> widget) {
  // Looks the dot up again before each lap, and ends when there is none.
  while (const Ref<GameObject> dot = widget->gameObject()->Child(strAnimName)) {
    co_await NextFrame();
    Routine lap = LapOfBorder(widget, dot, kAcross, kAlong);
    co_await lap;
  }
}

}  // namespace varnock
