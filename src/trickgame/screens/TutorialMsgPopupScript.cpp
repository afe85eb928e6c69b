/*
 * Shows the lesson's messages one after another from a fixed list, and lets the game's routines
 * wait for each to be closed. TutorialStep opens the next message and then checks isOpen every
 * frame; Hide clears it, whether called by the Next button, by the timer or by other code. The
 * index only moves forward, so each message is shown once.
 */
#include "trickgame/screens/TutorialMsgPopupScript.h"

#include <array>

#include "core/profile/PlayerProfile.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"

namespace varnock {
namespace {

constexpr Seconds kOpenTime = 0.5;
constexpr Seconds kCloseTime = 0.3;
constexpr Seconds kReadingTime = 4;
constexpr char kHideCall[] = "Hide";

// Each call takes the next entry, so adding or removing one here shifts all later messages to a
// different moment of the lesson. The steps that ask for them have to change along with it.
constexpr std::array listTutorialMsg = {
    "Welcome to Varnock Tutorial.",
    "Finding Players...",
    "Dealer Selection : Dealer distributes the cards among the 4 players.",
    "The player who got the Spade card is the dealer for this Round.",
    "Let’s begin! 52 cards are distributed among the 4 players.",
    "Each player looks at their cards and bids the numbers of hands they can win.",
    ("Lets bid 3. The idea is to bid as accurately as possible. If you fail to make 3 hands your "
     "score would be reduced."),
    "The players who makes highest number of hands wins.",
    "You have to throw card of the same suit (Same shape and color)-Heart",
    "The player with biggest card wins. Order of the cards is \n A K Q J 10 9 8 7 6 5 4 3 2",
    "If you have a card bigger than all the cards in center. Throw that.",
    "Wow! You have made your first hand. Only 2 more to go.",
    "It's your turn to throw a card. Lets throw A-Club",
    "You have made 2 hands now. Only 1 left.",
    "Lets throw 6-Club.",
    "Spade is the trump. When you do not have the current suit, throw Spades.",
    "Spades Wins",
    "You have made 3 hands now. Throw 5-Heart",
    "Throw A-Spade. The biggest trump wins.",
    ("Awesome.\nYou bid 3 and have made 4 hands. Your current score is 3.1.\n0.1 is for extra "
     "hands you made."),
    "You are good to play on your own now. All the best!",
};

}  // namespace

void TutorialMsgPopupScript::Start() {
  OnClick(m_NextButton, Bind(this, &TutorialMsgPopupScript::NextButtonOnTap));
}

void TutorialMsgPopupScript::ShowTutorialPopup(Closing closing) {
  // The settings can restart the tutorial from a table whose own lesson is over.
  if (iTutorialMsgIndex >= std::ssize(listTutorialMsg)) return;

  isOpen = true;
  // A timer left from an earlier message would close this one early. If that message had been up
  // for 3 seconds, this one would get only 1.
  CancelInvoke(kHideCall);
  lbl_TutorialMsg->text = listTutorialMsg.at(iTutorialMsgIndex++);
  // ByPlaying gets neither the button nor the timer, so other code must call Hide, as the bid
  // screen does on OK.
  m_NextButton->SetActive(closing == Closing::ByNextButton);
  m_TutorialPopup->SetActive(true);
  Tween::Scale(m_TutorialPopup, 0, 0);
  Tween::Scale(m_TutorialPopup, 1, kOpenTime, Ease::InOut);
  if (closing == Closing::ByItself) Invoke(kHideCall, kReadingTime, [this] { Hide(); });
}

void TutorialMsgPopupScript::Hide() {
  CancelInvoke(kHideCall);
  Tween::Scale(m_TutorialPopup, 0, kCloseTime);
  // Cleared while the panel is still shrinking, so a waiting step goes on without sitting through
  // the 0.3 seconds. The panel stays active at scale 0, and the next message scales it up again.
  isOpen = false;
}

Routine TutorialStep(TutorialMsgPopupScript::Closing closing) {
  // Outside the tutorial the routine ends here, before it touches the popup.
  if (!PlayerProfile::isTutorialMode) co_return;
  const Ref<TutorialMsgPopupScript> popup = TutorialMsgPopupScript::Instance;
  popup->ShowTutorialPopup(closing);
  while (popup->isOpen) co_await NextFrame();
}

}  // namespace varnock
