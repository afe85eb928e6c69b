#pragma once

#include "engine/Viewport.h"

namespace varnock::Screen {

// Its width and height are the window's, in pixels.
const Viewport& Current();
void Resize(Viewport viewport);

// In units: 720 wide, and 1280 or more high.
Rect Area();

// The phone screen whose notch and home bar the layouts step aside for.
bool IsNotched();

}  // namespace varnock::Screen
