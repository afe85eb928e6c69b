/*
 * Shows the score board after a round and settles the standing behind it. Show ranks the seats,
 * asks the rules whether the game is over, fills the sheet in stages and then offers one button. A
 * tap on it ends in Answer, which passes the choice to the callback given to Show and hides the
 * board. isFinishedThisRound links the two ends: Show sets it once a finished game is fully shown,
 * and OnDisable then wipes the sheet.
 */
#include "trickgame/screens/VN_ShowScoreBoardScreen.h"

#include <fmt/core.h>
#include <algorithm>

#include "analytics/EventParameterMapping.h"
#include "analytics/GameAnalyticsEventTracker.h"
#include "core/profile/PlayerProfile.h"
#include "core/profile/ScreenReport.h"
#include "core/startup/GameConfig.h"
#include "core/startup/GameManager.h"
#include "core/widgets/Countdown.h"
#include "engine/widgets/Button.h"
#include "foundation/broker/MessageBroker.h"
#include "foundation/broker/Messages.h"
#include "rules/TrickScore.h"
#include "trickgame/Reports.h"
#include "trickgame/screens/VN_RateUsPopup.h"
#include "trickgame/seat/VN_Player.h"

namespace varnock {
namespace {

using PlayerProfile::isLiveMode;

constexpr Seconds kBeat = 0.5;
constexpr int kSecondsToGoOn = 10;

}  // namespace

void VN_ShowScoreBoardScreen::Awake() {
  // Online the second and fourth columns change places; at() throws if there are fewer than four.
  if (isLiveMode) std::swap(listClnPlayer.at(1), listClnPlayer.at(3));
  OnClick(m_NextRoundButton, Bind(this, &VN_ShowScoreBoardScreen::NextRoundButtonTap));
  OnClick(m_LobbyButton, Bind(this, &VN_ShowScoreBoardScreen::LobbyButtonTap));
  OnClick(m_NewGameButton, Bind(this, &VN_ShowScoreBoardScreen::NewGameButtonTap));
}

void VN_ShowScoreBoardScreen::OnDisable() {
  HideRanks();
  if (isFinishedThisRound) CleanScore();
}

Routine VN_ShowScoreBoardScreen::Show(std::function<void(int)> callBack,
                                      std::optional<RoundResults> roundResults, int iCurrentRound,
                                      int roundsLimit) {
  const bool isAnimated = iCurrentRound != kAtOnce;
  m_MenuBackKey->SetActive(false);
  CleanScore();
  isFinishedThisRound = false;
  if (isAnimated) ReportScreenOpened(GameConfig::ScreenName_score);
  LayOut(roundsLimit);
  // The server's points go in first, because both the positions and the end of the game are worked
  // out from the seats' totals.
  if (isLiveMode && roundResults) TakeResults(*roundResults);
  CheckGameWinner();
  const bool isOver = rules::IsGameOver(iCurrentRound, roundsLimit, vn_InGameManager->Totals(),
                                        isLiveMode ? rules::kOnlineTarget : rules::kOfflineTarget);
  _CallBack = std::move(callBack);
  // No button is offered while the sheet fills, so nobody can answer before the standing is
  // complete.
  ShowOnlyButton({});
  ShowPlayers();
  co_await NextFrame();

  if (isAnimated) {
    co_await Wait(kBeat);
    PlaySound(&GameManager::RoundFinishedSound);
  }
  const bool isStaggered = isAnimated && !isLiveMode;
  Routine rounds = FillRounds(roundsLimit, isStaggered);
  co_await rounds;
  if (isAnimated) co_await Wait(kBeat);

  Routine totals = FillTotals(isOver, isStaggered);
  co_await totals;
  if (isAnimated) co_await Wait(kBeat);

  OfferNextStep(isOver, iCurrentRound, roundsLimit);
  // Set only here, after the waits, so OnDisable does not take a board hidden halfway for a
  // finished game.
  isFinishedThisRound = isOver;
  if (isOver) CountFinishedGame();
  const Ref<VN_Player> me = vn_InGameManager->LocalPlayer();
  Orlo::MessageBroker::Publish(RoundTopic(iCurrentRound, "End"),
                               {{"rpoint", PointsText(me->getCurrentRoundPoints())},
                                {"pos", std::to_string(me->iCurrentPosition)}});
}

void VN_ShowScoreBoardScreen::ShowScoreFromMenu(int roundsLimit) {
  if (roundsLimit <= 0) return;
  isFinishedThisRound = false;
  LayOut(roundsLimit);
  ShowPlayers();
  lbl_OkButton->text = "Ok";
  ShowOnlyButton(m_NextRoundButton);
  // With no callback, Ok takes the path of the next-round button and does no more than close the
  // board.
  _CallBack = {};
  m_MenuBackKey->SetActive(true);
}

// Turns the server's table, a row for each round, into a list for each seat: rows {3, 2} and {1,
// 4} give seat 0 {3, 1} and seat 1 {2, 4}. Clearing first lets a repeated report replace the
// points instead of doubling them.
void VN_ShowScoreBoardScreen::TakeResults(const RoundResults& roundResults) {
  const std::vector<Ref<VN_Player>>& seats = vn_InGameManager->arrayPlayer;
  for (size_t k = 0; k < seats.size(); ++k) {
    seats[k]->listRoundResult.clear();
    for (const std::vector<float>& row : roundResults) {
      if (k < row.size()) seats[k]->listRoundResult.push_back(row[k]);
    }
  }
}

void VN_ShowScoreBoardScreen::CheckGameWinner() {
  const std::vector<int> positions = rules::Positions(vn_InGameManager->Totals());
  for (size_t k = 0; k < positions.size(); ++k) {
    vn_InGameManager->arrayPlayer[k]->iCurrentPosition = positions[k];
  }
  if (vn_InGameManager->iAmSpectator) return;
  PlayerProfile::currentPosition(vn_InGameManager->LocalPlayer()->iCurrentPosition);
}

void VN_ShowScoreBoardScreen::OfferNextStep(bool isOver, int iCurrentRound, int roundsLimit) {
  const Ref<GameObject> button = isOver ? m_NewGameButton : m_NextRoundButton;
  const Ref<Label> label = button->GetInChildren<Label>();
  if (isOver) {
    label->text = "New Game";
  } else if (iCurrentRound == kAtOnce) {
    label->text = "Ok";
  } else {
    // The button names the round to come: after 2 finished rounds of 5 it reads "Round 3 of 5".
    label->text = fmt::format("Round {} of {}", iCurrentRound + 1, roundsLimit);
  }
  ShowOnlyButton(button);

  if (!isLiveMode || iCurrentRound == kAtOnce) return;
  // Online the button presses itself after 10 seconds, so a silent player takes the same path as a
  // tap.
  StartRoutine(Countdown(
      label, kSecondsToGoOn, [button] { SendClick(button); }, label->text));
}

void VN_ShowScoreBoardScreen::CountFinishedGame() {
  if (vn_InGameManager->iAmSpectator) return;
  const bool isWon = vn_InGameManager->LocalPlayer()->iCurrentPosition == 1;
  // Set before FireRoundEnded, which reports it; NewGameButtonTap later copies it to
  // last_round_result.
  PlayerProfile::round_result = isWon ? "won" : "lost";
  PlayerProfile::totalGames(PlayerProfile::totalGames() + 1);
  if (isWon) PlayerProfile::totalGamesWin(PlayerProfile::totalGamesWin() + 1);
  FireRoundEnded();
}

void VN_ShowScoreBoardScreen::FireRoundEnded() const {
  if (const std::optional<RoundReport> round = CurrentRoundReport()) {
    GameAnalyticsEventTracker::LogRoundEnded(EventParameterMapping::APP_NAME, *round,
                                             {.round_result = PlayerProfile::round_result});
  }
}

void VN_ShowScoreBoardScreen::ShowRateUrPopup() { rateUsPopup->ShowRateUs(isLiveMode); }

void VN_ShowScoreBoardScreen::NewGameButtonTap() {
  const int games = PlayerProfile::gameCounts() + 1;
  PlayerProfile::gameCounts(games);
  Orlo::MessageBroker::Publish(Orlo::Messages::NewGameStart, "gcount", std::to_string(games));
  PlayerProfile::round_start_type = "restart";
  PlayerProfile::last_round_result(PlayerProfile::round_result);
  // Comes last because it runs the callback: the profile must already hold the new count and start
  // type by then.
  Answer(kNewGame);
}

// Hiding the board also ends its countdown.
void VN_ShowScoreBoardScreen::Answer(int choice) {
  PlayTapSound();
  if (_CallBack) _CallBack(choice);
  SetActive(false);
}

}  // namespace varnock
