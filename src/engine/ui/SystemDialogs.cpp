#include "engine/ui/SystemDialogs.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/Input.h"
#include "engine/Tween.h"
#include "engine/ui/Builders.h"

namespace varnock::ui {
namespace {

constexpr Seconds kNoticeTime = 3, kNoticeFade = 0.3;
constexpr float kButtonRowWidth = 540, kButtonGap = 20;

PopupParts OpenDialog(std::string name, const std::string& title, const std::string& message) {
  const PopupParts dialog = Popup(
      {}, std::move(name), {.title = title, .size = {600, 380}, .depth = theme::kSystemDepth});
  Text(dialog.box, "Message", message, {0, 46}, {520, 180}, {.size = 32});
  KeepAcrossScenes(dialog.root);
  TextInput::Select({});
  dialog.root->SetActive(true);
  return dialog;
}

}  // namespace

void SystemDialogs::ShowAlert(platform::Alert alert) {
  const PopupParts dialog = OpenDialog("SystemAlert", alert.title, alert.message);
  const float share = kButtonRowWidth / std::max<size_t>(alert.buttons.size(), 2);
  const auto row = Grid(dialog.box, "Buttons", {0, -70}, {share, theme::kButtonSize.y}, 0);
  const auto answerWith = [root = dialog.root, alert](size_t button) {
    Destroy(root);
    if (alert.onClick && button < alert.buttons.size()) alert.onClick(alert.buttons[button]);
  };
  for (size_t i = 0; i < alert.buttons.size(); ++i) {
    OnClick(Button(row, fmt::format("Answer_{}", i), alert.buttons[i], {},
                   i == 0 ? ButtonLook::Gold : ButtonLook::Navy, row->cell - Vec2(kButtonGap, 0)),
            [answerWith, i](Ref<GameObject>) { answerWith(i); });
  }
  // The last button is the negative one, or the only one.
  Input::HoldBackKey(dialog.root,
                     [answerWith, last = alert.buttons.size() - 1] { answerWith(last); });
}

void SystemDialogs::ShowProgress(const std::string& title, const std::string& message) {
  HideProgress();
  const PopupParts dialog = OpenDialog("SystemProgress", title, message);
  Spinner(dialog.box, "Spinner", {0, -90});
  Input::HoldBackKey(dialog.root, [] {});
  progress_ = dialog.root;
}

void SystemDialogs::HideProgress() { Destroy(progress_); }

void ShowNotice(const std::string& text) {
  Destroy(GameObject::Find("Notice"));
  const Ref<GameObject> notice = Layer({}, "Notice", theme::kSystemDepth + 1);
  KeepAcrossScenes(notice);
  const Ref<Sprite> plate = Picture(Pinned(notice, "Bottom", Side::Bottom, {0, 150}), "Plate",
                                    "PopupPanel", {}, Vec2(620, 110));
  Text(plate, "Text", text, {}, {570, 84}, {.size = 26});
  Tween::Alpha(notice, 0, kNoticeFade)->delay = kNoticeTime;
  Destroy(notice, kNoticeTime + kNoticeFade);
}

}  // namespace varnock::ui
