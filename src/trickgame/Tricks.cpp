/*
 * Runs the tricks of an offline round and what follows its score board. Each card arrives at
 * PlayerChangesDone, which passes the turn on or, once all seats have played, starts
 * CheckTrickWinner. That collects the trick and either gives the winner the lead or closes the
 * round. In live mode cards go to playTurn instead, and the score board's buttons mostly leave the
 * next step to the server.
 */
#include <algorithm>

#include "core/connection/GameRoom.h"
#include "core/profile/PlayerProfile.h"
#include "core/startup/GameManager.h"
#include "rules/TrickRules.h"
#include "rules/TrickScore.h"
#include "trickgame/VN_InGameManager.h"
#include "trickgame/screens/TutorialMsgPopupScript.h"
#include "trickgame/screens/VN_ShowScoreBoardScreen.h"
#include "trickgame/seat/CardMoves.h"
#include "trickgame/seat/VN_Player.h"

namespace varnock {
namespace {

constexpr int kLastTutorialTrick = 7;

// Tricks 4 and 6 pass without a lesson. Trick 7 has two, this one and the farewell.
bool TutorialExplainsTrick(int trick) { return trick != 4 && trick != 6; }

}  // namespace

void VN_InGameManager::PlayerChangesDone(const Card& card) {
  if (PlayerProfile::isLiveMode) {
    playTurn(card);
    return;
  }
  playerChaalInRound.Put(currentPlayer, card);
  // Counts the card just recorded: the third makes 3 and passes the turn on, the fourth makes 4
  // and ends the trick.
  if (++iTurnCount < rules::kTrickSeats) {
    SetPlayerChange();
    return;
  }
  iTurnCount = 0;
  StartRoutine(CheckTrickWinner());
}

void VN_InGameManager::SetPlayerChange() { GiveTurnTo((iPlayerInedx + 1) % rules::kTrickSeats); }

void VN_InGameManager::GiveTurnTo(int seat) {
  iPlayerInedx = seat;
  currentPlayer = arrayPlayer.at(seat);
  // The seat gets the cards played so far, so the trick must be cleared before a new leader is
  // given the turn.
  currentPlayer->SetPlayerChanges(playerChaalInRound.Cards());
}

Routine VN_InGameManager::CheckTrickWinner() {
  co_await NextFrame();
  ++iTrickCount;
  const Ref<VN_Player> winner = playerChaalInRound.Winner();
  MarkTrickWinner(winner);
  if (TutorialExplainsTrick(iTrickCount)) {
    Routine lesson = TutorialStep();
    co_await lesson;
  }
  PlaySound(&GameManager::HandWinSound);
  co_await Wait(0.8);

  CollectTrick(winner);
  // CollectTrick only starts the winner's routine, so this wait is the time it has before the
  // seats are reset or the round is scored.
  co_await Wait(1.5);

  if (PlayerProfile::isTutorialMode && iTrickCount == kLastTutorialTrick) {
    Routine farewell = TutorialStep();
    co_await farewell;
    // The rest of the round, tricks 8 to 13, is played with the tutorial flag off.
    PlayerProfile::isTutorialMode = false;
    UpdateUIforBannerAd();
  }
  if (iTrickCount < rules::kTricksPerRound) {
    ReSetRound(winner);
  } else {
    ShowScoreBoardScreen();
  }
  CountTrick(winner->isMe);
}

void VN_InGameManager::MarkTrickWinner(Ref<VN_Player> view) {
  for (const Ref<VN_Player>& seat : arrayPlayer) {
    if (const Ref<CardScript> card = seat->GetCenretCard()) Judge(card, seat == view, Ease::Out);
  }
}

void VN_InGameManager::CollectTrick(Ref<VN_Player> winner) {
  for (const Ref<VN_Player>& seat : arrayPlayer) {
    if (const Ref<CardScript> card = seat->GetCenretCard()) card->SetEnableColor();
  }
  StartRoutine(winner->CollectCard());
}

void VN_InGameManager::CountTrick(bool isWon) {
  PlayerProfile::totalHands(PlayerProfile::totalHands() + 1);
  if (isWon) PlayerProfile::totalHandsWin(PlayerProfile::totalHandsWin() + 1);
}

void VN_InGameManager::ReSetRound(Ref<VN_Player> winnerPlayer) {
  playerChaalInRound.Clear();
  for (const Ref<VN_Player>& seat : arrayPlayer) seat->ReSetTrick();
  // Flagged after the seats are reset, since StartNextRound looks for the first flagged seat. With
  // none flagged the index would be one past the end and GiveTurnTo would throw.
  winnerPlayer->SetFristChaal();
  StartNextRound();
}

void VN_InGameManager::StartNextRound() {
  const auto leader = std::ranges::find_if(arrayPlayer, &VN_Player::isFristChaal);
  GiveTurnTo(static_cast<int>(leader - arrayPlayer.begin()));
}

void VN_InGameManager::ShowScoreBoardScreen() {
  playerChaalInRound.Clear();
  iTurnCount = iTrickCount = 0;
  // Raised before the board opens, so the board after the first round is given 1.
  ++iRoundCount;
  for (const Ref<VN_Player>& seat : arrayPlayer) seat->CalculateRoundPoint();
  OpenScoreBoard(std::nullopt, iRoundCount, rules::kRoundsPerGame);
}

void VN_InGameManager::OpenScoreBoard(std::optional<RoundResults> results, int round,
                                      int roundsLimit) {
  // Hides the score board too, so it must come before the board is shown.
  CloseOverlays();
  const Ref<VN_ShowScoreBoardScreen> board = vn_ShowScoreBoardScreen;
  board->SetActive(true);
  board->StartRoutine(board->Show(Bind(this, &VN_InGameManager::CallBack_StartNewRound),
                                  std::move(results), round, roundsLimit));
}

void VN_InGameManager::CallBack_StartNewRound(int iButtonAction) {
  const bool isOnline = PlayerProfile::isLiveMode;
  if (isOnline) m_WaitingAnimation->SetActive(true);

  if (iButtonAction == VN_ShowScoreBoardScreen::kLobby) {
    kTrickRoom.Leave();
  } else if (iButtonAction == VN_ShowScoreBoardScreen::kNextRound) {
    // Online the button only brings up the waiting animation; no round is started here.
    if (!isOnline) StartRoutine(StartNewRound());
  } else if (isOnline) {
    playerChaalInRound.Clear();
    for (const Ref<VN_Player>& seat : arrayPlayer) seat->ReSetAll();
  } else {
    StartNewGame();
  }
}

}  // namespace varnock
