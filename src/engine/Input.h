#pragma once

#include "engine/Math.h"

namespace varnock {

struct InputEvent;

// What the player is doing in this frame, for components that look for themselves. Buttons, inputs
// and scroll views are told without asking, before any Update.
namespace Input {

// In the screen's units.
Vec2 Pointer();
bool PointerWentDown();
bool PointerHeld();
bool PointerWentUp();
// The press has moved too far to be a click.
bool Dragging();
bool BackKeyWentDown();

// For the window's loop and the driver.
void Post(InputEvent event);
// For the engine. At most one press, release or back key is handled a frame, so none is missed.
void Dispatch();

}  // namespace Input
}  // namespace varnock
