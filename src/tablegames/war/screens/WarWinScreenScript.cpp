/*
 * Fills in the result of a match, and shows the waiting line a second later.
 */
#include "tablegames/war/screens/WarWinScreenScript.h"

#include "foundation/util/Chips.h"

namespace varnock {

void WarWinScreenScript::Show(const std::string& status, int iValues) {
  lbl_WinStatus->text = status;
  lbl_WinPrize->text = Util::GetChipInString(iValues) + " Chips";
  // Compares the text itself, so a win must be passed as kWon. Other texts show the lost picture.
  m_WonPicture->SetActive(status == kWon);
  m_LostPicture->SetActive(status != kWon);
  m_Animation->SetActive(false);
  StartRoutine(UpdateLoadingText(1));
}

Routine WarWinScreenScript::Hide(Seconds delay) {
  co_await Wait(delay);
  SetActive(false);
}

Routine WarWinScreenScript::UpdateLoadingText(Seconds delay) {
  co_await Wait(delay);
  m_Animation->SetActive(true);
}

}  // namespace varnock
