/*
 * Leads an offline game from the search for players to the deal of each round. FindingOpponent
 * ends in StartNewGame, which clears the state and starts StartNewRound; that settles the dealer,
 * announces the round and deals. iRoundCount holds finished rounds, so the round being started is
 * one more.
 */
#include <fmt/core.h>

#include "core/profile/PlayerProfile.h"
#include "engine/Tween.h"
#include "trickgame/Reports.h"
#include "trickgame/VN_CardEngine.h"
#include "trickgame/VN_InGameManager.h"
#include "trickgame/screens/TutorialMsgPopupScript.h"
#include "trickgame/screens/VN_MakeBidScreen.h"
#include "trickgame/seat/VN_Player.h"

namespace varnock {
namespace {

constexpr float kOffScreen = 1200;

std::string RoundCaption(int round) { return fmt::format("Round : {}", round); }

}  // namespace

Routine VN_InGameManager::FindingOpponent() {
  ShowBanner("Finding Players...", 260);
  for (const Ref<VN_Player>& seat : arrayPlayer) {
    if (!seat->isMe) seat->FindOpponentAnim();
  }
  // In live mode the banner stays up and no game is started from here.
  if (PlayerProfile::isLiveMode) co_return;

  if (PlayerProfile::isTutorialMode) {
    co_await Wait(4);
    TutorialMsgPopupScript::Instance->ShowTutorialPopup(TutorialMsgPopupScript::Closing::ByItself);
    co_await Wait(2);
  }
  m_RoundAnim->SetActive(false);
  co_await Wait(0.5);
  StartNewGame();
}

void VN_InGameManager::StartNewGame() {
  m_BackButton->SetActive(false);
  ShowChatButtons(false);
  // The -1 in iNextDealerInedx makes StartNewRound draw for a dealer.
  iDealerInedx = iNextDealerInedx = iPlayerInedx = -1;
  iTurnCount = iTrickCount = iRoundCount = 0;
  playerChaalInRound.Clear();
  for (const Ref<VN_Player>& seat : arrayPlayer) seat->ReSetAll();
  StartRoutine(StartNewRound());
}

Routine VN_InGameManager::StartNewRound() {
  m_BackButton->SetActive(false);
  UpdareDisplayRound();
  vn_MakeBitScreen->SetActive(false);
  VN_CardEngine->InitCards();
  co_await Wait(0.05);

  ResetSeatsForRound();
  // Without a draw, the seat that began the last deal becomes dealer. After dealer 1 the deal
  // began at seat 2, so seat 2 deals next and seat 3 begins.
  if (iNextDealerInedx == -1 || isFindDealerInEveryRound) {
    const int dealer = VN_CardEngine->SeatOfSpade();
    Routine draw = DrawForDealer(dealer, dealer);
    co_await draw;
  } else {
    MakeDealer(iNextDealerInedx);
    dealerPlayer->ShowDealer();
    co_await Wait(0.6);
  }

  const int round = iRoundCount + 1;
  Routine announcement = AnnounceRound(round);
  co_await announcement;

  // Overwrites iNextDealerInedx, so it must follow the choice of dealer above, and sets
  // iPlayerInedx, which DealCards counts from.
  BeginDealAt(iDealerInedx + 1);
  DealCards();
  PublishStanding(RoundTopic(round, "Started"));
  PlayerProfile::roundCount(round);
}

void VN_InGameManager::UpdareDisplayRound() {
  lbl_Round->text = RoundCaption(iRoundCount + 1);
  lbl_Round->SetActive(true);
}

void VN_InGameManager::ResetSeatsForRound() {
  for (const Ref<VN_Player>& seat : arrayPlayer) {
    seat->HideDealer();
    seat->ReSetRound();
  }
}

void VN_InGameManager::ShowBanner(const std::string& text, float width) {
  m_RoundAnim->Width(width);
  lbl_RoundAnim->text = text;
  m_RoundAnim->SetActive(true);
}

Routine VN_InGameManager::Announce(std::string text, float width, Seconds pause) {
  ShowBanner(text, width);
  Tween::Position(m_RoundAnim, {-kOffScreen, 0}, 0);
  Tween::Position(m_RoundAnim, {}, 0.5, Ease::InOut);
  co_await Wait(1);
  Routine lesson = TutorialStep();
  co_await lesson;
  Tween::Position(m_RoundAnim, {kOffScreen, 0}, 0.3, Ease::InOut);
  // Counted from the start of the 0.3 second slide: a pause of 0.5 leaves 0.2 seconds of empty
  // table, and one under 0.3 would return while the banner still moves.
  co_await Wait(pause);
}

Routine VN_InGameManager::AnnounceRound(int round) {
  return Announce(RoundCaption(round), 140, 0.5);
}

}  // namespace varnock
