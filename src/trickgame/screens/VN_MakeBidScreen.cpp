/*
 * Lets the local player pick a bid and passes it to the callback on OK. Select keeps iBidValue and
 * the look of the buttons in step, and all choices go through it. While the screen is open, the
 * player's card fan is moved beside it; OkButtonTap must run to give the fan back to the seat. In
 * live mode a countdown calls that same method when time runs out.
 */
#include "trickgame/screens/VN_MakeBidScreen.h"

#include <algorithm>

#include "core/catalog/Catalogs.h"
#include "core/profile/PlayerProfile.h"
#include "core/startup/GameManager.h"
#include "core/widgets/Countdown.h"
#include "engine/ui/Theme.h"
#include "engine/widgets/Button.h"
#include "trickgame/VN_InGameManager.h"
#include "trickgame/screens/TutorialMsgPopupScript.h"
#include "trickgame/seat/VN_CardDeckManager.h"
#include "trickgame/seat/VN_Player.h"

namespace varnock {
namespace {

constexpr int kSecondsToBid = 10;

}  // namespace

void VN_MakeBidScreen::OnEnable() { VN_InGameManager::Instance->HideChatPanels(); }

void VN_MakeBidScreen::Start() {
  for (const Ref<Sprite>& button : bidButtons) {
    OnClick(button, Bind(this, &VN_MakeBidScreen::ButtonNumberTap));
  }
  OnClick(m_HintButton, Bind(this, &VN_MakeBidScreen::HintButtonTap));
  OnClick(m_OkButton, Bind(this, &VN_MakeBidScreen::OkButtonTap));
  if (PlayerProfile::isTutorialMode) HintButtonTap();
}

void VN_MakeBidScreen::Show() {
  // Beside the screen, the fan is drawn above its dimmer.
  vn_Me_Player->cardDeckManagerScript->m_CardDeck->SetParentInPlace(gameObject()->Parent());
  // The starting bid is 1, which is also what a live countdown sends if nothing else is chosen.
  Select(1);
  if (!PlayerProfile::isLiveMode) return;
  // An old countdown must not run on and answer the new question.
  coroutine.Stop();
  coroutine = StartRoutine(
      Countdown(lbl_OkButton, kSecondsToBid, Bind(this, &VN_MakeBidScreen::OkButtonTap), "OK"));
}

void VN_MakeBidScreen::SetCallBack(std::function<void(int)> callBack) {
  Show();
  _CallBack = std::move(callBack);
}

void VN_MakeBidScreen::ButtonNumberTap(Ref<GameObject> go) {
  // The number buttons do nothing in the tutorial, where the bid comes from the hint.
  if (PlayerProfile::isTutorialMode) return;
  PlayTapSound();
  Select(IndexInName(go->name).value());
}

void VN_MakeBidScreen::HintButtonTap() {
  PlayTapSound();
  // An estimate of 0 becomes 1 and one of 10 becomes 8, because Select looks up button bid - 1.
  Select(std::clamp(vn_Me_Player->cardDeckManagerScript->GetHands(), 1, kHighestBid));
}

void VN_MakeBidScreen::OkButtonTap() {
  vn_Me_Player->cardDeckManagerScript->m_CardDeck->SetParentInPlace(vn_Me_Player);
  PlayTapSound();
  if (_CallBack) _CallBack(iBidValue);
  // This closes a message that waits for the player to bid. It runs outside the tutorial too, so
  // the tutorial popup has to exist wherever this screen does.
  TutorialMsgPopupScript::Instance->Hide();
  SetActive(false);
}

void VN_MakeBidScreen::Select(int bid) {
  iBidValue = bid;
  for (const Ref<Sprite>& button : bidButtons) {
    const bool isSelected = button == bidButtons.at(bid - 1);
    button->spriteName = isSelected ? "blue_button" : "white_button";
    button->gameObject()->GetInChildren<Label>()->color = isSelected ? kWhite : theme::kInk;
  }
}

}  // namespace varnock
