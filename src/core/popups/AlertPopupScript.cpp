/*
 * Shows a message with up to three buttons and runs the callback of the one tapped. SetMessage
 * stores the words and callbacks, and Start connects the buttons that exist. Each button's tap
 * ends in Answer, which passes true to the callback and then hides the alert. A tap beside the
 * alert is turned into a tap on one of the buttons on offer.
 */
#include "core/popups/AlertPopupScript.h"

#include "core/startup/GameManager.h"
#include "engine/widgets/Button.h"

namespace varnock {
namespace {

void Offer(Ref<GameObject> button, const std::string& text) {
  if (!button) return;
  // The active state set here is also what IsOffered reads, so CloseOnClrTap never picks a button
  // whose text was empty.
  button->SetActive(!text.empty());
  if (!text.empty()) button->GetInChildren<Label>()->text = text;
}

bool IsOffered(Ref<GameObject> button) { return button && button->IsActive(); }

}  // namespace

void AlertPopupScript::SetMessage(const std::string& msg, const std::string& okText,
                                  CallBack okCallBack, const std::string& positiveText,
                                  CallBack positivCallBack, const std::string& negativeText,
                                  CallBack negativeCallBack) {
  // All three are replaced together, so a callback left out becomes empty and none survives from
  // an earlier message.
  _OkCallBack = std::move(okCallBack);
  _PositivCallBack = std::move(positivCallBack);
  _NegativeCallBack = std::move(negativeCallBack);
  lbl_Msg->text = msg;
  Offer(m_OkButton, okText);
  Offer(m_PositiveButton, positiveText);
  Offer(m_NegativeButton, negativeText);
}

void AlertPopupScript::CloseOnClrTap() {
  PlayTapSound();
  if (IsOffered(m_OkButton)) {
    OkButtonOnTap();
  } else if (IsOffered(m_NegativeButton)) {
    NegativeButtonOnTap();
  } else if (IsOffered(m_PositiveButton)) {
    PositiveButtonOnTap();
  }
}

void AlertPopupScript::OnEnable() {
  // The hook is static and therefore shared by all alerts; setting it replaces the earlier one.
  if (onShown) onShown();
}

void AlertPopupScript::Start() {
  const auto bind = [this](Ref<GameObject> button, auto handler) {
    if (button) OnClick(button, Bind(this, handler));
  };
  bind(m_OkButton, &AlertPopupScript::OkButtonOnTap);
  bind(m_PositiveButton, &AlertPopupScript::PositiveButtonOnTap);
  bind(m_NegativeButton, &AlertPopupScript::NegativeButtonOnTap);
}

void AlertPopupScript::Answer(CallBack callBack) {
  PlayTapSound();
  // A button without a callback just closes the alert.
  if (callBack) callBack(true);
  SetActive(false);
}

}  // namespace varnock
