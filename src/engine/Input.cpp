/*
 * Turns queued window events into presses, drags, clicks, typed text and back-key calls, and keeps
 * the answers that the per-frame getters return. Post appends to the queue, and Dispatch drains it
 * through Handle until an event raises one of the went flags, which stay up until the next
 * Dispatch. BeginPress, MovePointer and EndPress share `press`, which has a value only between a
 * press and its release.
 */
#include "engine/Input.h"

#include <deque>

#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/Stage.h"
#include "engine/Time.h"
#include "engine/Window.h"
#include "engine/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"

namespace varnock::Input {
namespace {

constexpr float kDragDistance = 10;
constexpr float kUnitsPerWheelNotch = 80;

// Fixed when the press begins, so the release goes to this target wherever the pointer is by then.
struct Press {
  Vec2 start;
  Ref<GameObject> target;
  Ref<ScrollView> scrollView;
};

struct BackKeyHold {
  Ref<GameObject> holder;
  std::function<void()> onPress;
};

std::deque<InputEvent> queue;
std::vector<BackKeyHold> backKeyHolds;
Vec2 pointer;
std::optional<Press> press;
bool dragging = false;
bool wentDown = false, wentUp = false, backWentDown = false;
// Whether a holder took the latest back key press; BackKeyWentDown then reports nothing.
bool backWasHeld = false;
bool inForeground = true;

Ref<ScrollView> ScrollViewOf(Ref<GameObject> object) {
  return object ? object->GetInParents<ScrollView>() : Ref<ScrollView>();
}

void BeginPress() {
  // A second press during the first is ignored, so the first keeps its start and target.
  if (press) return;
  const Ref<GameObject> target = Stage().HitTest(pointer);
  press = {pointer, target, ScrollViewOf(target)};
  dragging = false;
  wentDown = true;
  TextInput::Select(target ? target->Get<TextInput>() : Ref<TextInput>());
  SendPress(target, true);
}

void MovePointer(Vec2 to) {
  const Vec2 from = std::exchange(pointer, to);
  if (!press) return;
  // Measured from the start of the press, so many small steps add up. Once set it stays set, even
  // if the pointer comes back.
  if (!dragging && Length(to - press->start) > kDragDistance) dragging = true;
  if (dragging && press->scrollView) press->scrollView->Drag(to.y - from.y);
}

void EndPress(bool mayClick) {
  if (!press) return;
  // Emptied before the calls below, so the code they run already sees no press held.
  const Press ended = *std::exchange(press, std::nullopt);
  wentUp = true;
  if (ended.scrollView) ended.scrollView->EndDrag();
  // Tests the starting point again: if another object is hit there by now, no click is sent.
  const bool clicked = mayClick && !dragging && Stage().HitTest(ended.start) == ended.target;
  SendPress(ended.target, false);
  if (clicked) SendClick(ended.target);
}

void ChangeFocus(bool focused) {
  if (focused == inForeground) return;
  inForeground = focused;
  // A press cut short by a change of focus is released without a click.
  EndPress(false);
  World::Get().NotifyFocus(focused);
}

void DropEndedHolds() {
  std::erase_if(backKeyHolds, [](const BackKeyHold& hold) { return !hold.holder; });
}

void PressBackKey() {
  DropEndedHolds();
  backWentDown = true;
  backWasHeld = !backKeyHolds.empty();
  // Through a copy, as the handler may add a hold.
  if (backWasHeld) std::function(backKeyHolds.back().onPress)();
}

void Handle(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  // Taken before the switch, so a back key reaches the input that was selected before any holder's
  // handler ran.
  const Ref<TextInput> input = TextInput::Selected();
  switch (event.kind) {
    case Kind::PointerDown: MovePointer(event.position); return BeginPress();
    case Kind::PointerMove: return MovePointer(event.position);
    case Kind::PointerUp: MovePointer(event.position); return EndPress(true);
    case Kind::Wheel:
      if (const auto view = ScrollViewOf(Stage().HitTest(event.position))) {
        view->Wheel(-event.wheel * kUnitsPerWheelNotch);
      }
      return;
    case Kind::Key:
      if (event.key == Key::Back) PressBackKey();
      if (input) input->PressKey(event.key);
      return;
    case Kind::Text:
      if (input) input->Type(event.text);
      return;
    case Kind::Background: return ChangeFocus(false);
    case Kind::Foreground: return ChangeFocus(true);
    case Kind::Close: return Engine::Quit();
  }
}

}  // namespace

Vec2 Pointer() { return pointer; }
bool PointerWentDown() { return wentDown; }
bool PointerHeld() { return press.has_value(); }
bool PointerWentUp() { return wentUp; }
// On release `press` is already empty, so `wentUp` keeps a drag visible for the rest of that
// frame.
bool Dragging() { return dragging && (press || wentUp); }
bool BackKeyWentDown() { return backWentDown && !backWasHeld; }

void HoldBackKey(Ref<GameObject> holder, std::function<void()> onPress) {
  DropEndedHolds();
  backKeyHolds.push_back({holder, std::move(onPress)});
}

void Post(InputEvent event) { queue.push_back(std::move(event)); }

void Dispatch() {
  wentDown = wentUp = backWentDown = false;
  // With move, down and up queued together, the move and the down are handled in this frame and
  // the up in the next.
  while (!queue.empty() && !wentDown && !wentUp && !backWentDown) {
    const InputEvent event = std::move(queue.front());
    queue.pop_front();
    Errors::Catch("input", [&] { Handle(event); });
    Time::KeepAwake();
  }
}

void Forget() {
  queue.clear();
  backKeyHolds.clear();
  pointer = {};
  press.reset();
  dragging = wentDown = wentUp = backWentDown = backWasHeld = false;
  inForeground = true;
}

}  // namespace varnock::Input
