#pragma once

#include "engine/widgets/Widget.h"

namespace varnock {

// What the player won or lost. It stays up until the next match hides it.
class WarWinScreenScript : public Component {
 public:
  static constexpr char kWon[] = "You Won";
  static constexpr char kLost[] = "You Lost";

  Ref<Label> lbl_WinStatus;
  Ref<Label> lbl_WinPrize;
  Ref<GameObject> m_Animation;
  Ref<GameObject> m_WonPicture, m_LostPicture;

  // The caller has shown the screen's object.
  void Show(const std::string& status, int iValues);
  Routine Hide(Seconds delay);

 private:
  Routine UpdateLoadingText(Seconds delay);
};

}  // namespace varnock
