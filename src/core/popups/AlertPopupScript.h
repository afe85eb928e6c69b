#pragma once

#include "engine/widgets/Widget.h"

namespace varnock {

// A scene's modal message. Its caller shows it, then sets the words and what the buttons do.
class AlertPopupScript : public Component {
 public:
  using CallBack = std::function<void(bool)>;

  // Runs whenever an alert appears. The home screen uses it to hide its joining screen.
  static inline std::function<void()> onShown;

  Ref<Label> lbl_Msg;
  Ref<GameObject> m_OverLay;
  // Any of them may be absent.
  Ref<GameObject> m_OkButton;
  Ref<GameObject> m_PositiveButton;
  Ref<GameObject> m_NegativeButton;

  // A button whose text is "" stays hidden. A callback runs before the alert hides.
  void SetMessage(const std::string& msg, const std::string& okText, CallBack okCallBack = {},
                  const std::string& positiveText = "", CallBack positivCallBack = {},
                  const std::string& negativeText = "", CallBack negativeCallBack = {});

  void OkButtonOnTap() { Answer(_OkCallBack); }
  void PositiveButtonOnTap() { Answer(_PositivCallBack); }
  void NegativeButtonOnTap() { Answer(_NegativeCallBack); }
  // A tap beside the alert, or the back key: acts as OK, else as negative, else as positive.
  void CloseOnClrTap();

 private:
  void OnEnable() override;
  void Start() override;
  // By value, as the callback may set a new message.
  void Answer(CallBack callBack);

  CallBack _OkCallBack;
  CallBack _PositivCallBack;
  CallBack _NegativeCallBack;
};

}  // namespace varnock
