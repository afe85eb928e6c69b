/*
 * Keeps a stack of opened popups and, when the back key goes down, presses the button of the
 * topmost one still shown. Popups add themselves when enabled but do not remove themselves when
 * closed; stale entries are dropped at the next press of the key. When nothing shown is left, the
 * quit prompt is offered instead. The stack is shared by the whole process and emptied when the
 * manager is destroyed.
 */
#include "foundation/navigation/BackKey.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"

namespace varnock {
namespace {

using Item = AndroidBackKeyManager::BackKeyStackItem;

constexpr std::string_view kHomeScene = "VN_MainScene";

std::vector<std::shared_ptr<const Item>> backKeyStack;

// An entry without a Parent counts as closed, so it is discarded once it reaches the top.
bool IsOpen(const Item& item) { return item.Parent && item.Parent->IsShown(); }

// Not quite a click: there is no click sound, and only the first of the button's actions runs.
// Handlers are called through copies, as one may replace itself.
void Press(Ref<GameObject> button) {
  if (!button) return;
  if (const auto listener = button->Get<EventListener>(); listener && listener->onClick) {
    ClickHandler(listener->onClick)(button);
  }
  if (const auto push = button->Get<PushButton>(); push && !push->onClick.empty()) {
    std::function(push->onClick.front())();
  }
  for (const Ref<TweenPlayer>& player : button->GetAllInChildren<TweenPlayer>()) {
    // The search also covers the button's children, whose own animations must not start; only
    // players sitting on the button itself are played.
    if (player->gameObject() == button) player->Play();
  }
}

}  // namespace

void AndroidBackKeyManager::AddState(std::shared_ptr<const Item> item) {
  if (item && std::find(backKeyStack.begin(), backKeyStack.end(), item) == backKeyStack.end()) {
    backKeyStack.push_back(std::move(item));
  }
}

// With A shown and B, opened later, already hidden, B is dropped and A's button is pressed. A's
// entry stays, and goes at a later press once A is hidden.
void AndroidBackKeyManager::BackKeyPressed() {
  while (!backKeyStack.empty() && !IsOpen(*backKeyStack.back())) backKeyStack.pop_back();
  if (backKeyStack.empty()) {
    ShowQuit();
  } else {
    Press(backKeyStack.back()->button);
  }
}

void AndroidBackKeyManager::ShowQuit() {
  if (CurrentScene() == kHomeScene && showQuitPrompt) showQuitPrompt();
}

void AndroidBackKeyManager::Update() {
  if (Input::BackKeyWentDown()) BackKeyPressed();
}

void AndroidBackKeyManager::OnDestroy() { backKeyStack.clear(); }

void Pellwick::BackKeyButtonHandler::OnEnable() {
  // Makes a new item each time, so AddState, which compares pointers, accepts a reopened popup
  // again and puts it on top. Older entries for it fall away when they surface while it is hidden.
  AndroidBackKeyManager::AddState(
      std::make_shared<Item>(Item{closeButton ? closeButton : gameObject(), gameObject()}));
}

}  // namespace varnock
