#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace varnock {

class GameObject;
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
// For as long as `holder` exists, the back key goes to `onPress` alone. The latest holder has it.
void HoldBackKey(Ref<GameObject> holder, std::function<void()> onPress);

// For the window's loop and the driver.
void Post(InputEvent event);
// For the engine. At most one press, release or back key is handled a frame, so none is missed.
void Dispatch();
// Drops what is queued and held, as a new process has none. For tests, which run many games in
// one: a game that has ended leaves the events it never dispatched.
void Forget();

}  // namespace Input
}  // namespace varnock
