/*
 * Holds the window's current viewport and answers questions about the screen from it.
 */
#include "engine/Screen.h"

namespace varnock::Screen {
namespace {

constexpr Viewport kNotchedPhone{1125, 2436};

Viewport current;

}  // namespace

const Viewport& Current() { return current; }

void Resize(Viewport viewport) {
  // A size of 0 would make PixelsPerUnit 0, and Area divides by that.
  current = {std::max(viewport.width, 1), std::max(viewport.height, 1)};
}

Rect Area() { return current.Area(); }

bool IsNotched() { return current == kNotchedPhone; }

}  // namespace varnock::Screen
