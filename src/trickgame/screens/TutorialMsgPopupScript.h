#pragma once

#include "engine/widgets/Widget.h"

namespace varnock {

// Shows the tutorial's messages strictly in order, so the order of the calls is the lesson.
class TutorialMsgPopupScript : public Component {
 public:
  enum class Closing {
    ByItself,
    ByNextButton,
    ByPlaying,  // The player does what the message asks for.
  };

  static inline Ref<TutorialMsgPopupScript> Instance;

  Ref<GameObject> m_TutorialPopup;
  Ref<Label> lbl_TutorialMsg;
  Ref<GameObject> m_NextButton;
  bool isOpen = false;
  int iTutorialMsgIndex = 0;

  void ShowTutorialPopup(Closing closing);
  void Hide();

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void NextButtonOnTap() { Hide(); }
};

// In the tutorial, shows the next message and waits until it is closed. Takes no time otherwise.
Routine TutorialStep(
    TutorialMsgPopupScript::Closing closing = TutorialMsgPopupScript::Closing::ByNextButton);

}  // namespace varnock
