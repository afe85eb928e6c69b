/*
 * Plays out the end of a round. onEndGame cancels what the round still had pending, shows why it
 * ended, reveals the cards and wallets seat by seat, and then takes one of three ways: an
 * interrupted deal, no winner, or a winner who collects the pot. The last runs as a routine that
 * ends in a delayed ClearTable. Players and cards are read from the member `table`, while the pot
 * and the dealing flag come from the table passed in.
 */
#include "core/profile/Settings.h"
#include "foundation/broker/Messages.h"
#include "threecard/dealer/DealerEntity.h"
#include "threecard/model/ChipMath.h"
#include "threecard/seats/PlayerEntity.h"
#include "threecard/seats/PlayerOpponentEntity.h"
#include "threecard/shared/TableTopic.h"
#include "threecard/table/NetworkHandling.h"

namespace varnock {
namespace {

constexpr Seconds kBeforeCollecting = 0.5;
constexpr Seconds kCollecting = 1;
constexpr Seconds kAfterCollecting = 0.5;
constexpr Seconds kResultStays = 4;

// Null when the game ended in the usual way, with a show.
const char* ReasonForEnd(const Table& table) {
  // The first match wins, so a full pot is named even if the others have packed too. A limit of 0
  // or less switches that reason off.
  const int potLimit = Settings::iTablePotLimit();
  if (potLimit > 0 && table.pot >= potLimit) return "POT REACHED";
  if (table.countPlayers() <= 1) return "Alone in table";
  if (table.countActivePlayers() < 2) return "Everyone has packed";
  return nullptr;
}

NetworkHandling::EndGame Summarize(const Table& table, const Table& last) {
  NetworkHandling::EndGame endGame{.pot = last.pot, .withShowRequest = last.sideShowInProgress};
  // Empty seats get an entry without cards, so that the index in `players` equals the server seat;
  // ShowResult relies on this.
  for (int pos = 0; pos < kThreeCardSeats; ++pos) {
    const Player* player = table.PlayerAt(pos);
    endGame.players.push_back({pos, player ? player->cards : std::vector<Card>()});
    if (player && player->isWinner) endGame.winner = pos;
  }
  return endGame;
}

}  // namespace

void NetworkHandling::onEndGame(const Table& tbl) {
  // Otherwise a delayed step of the round, such as showing the boots' pot, could run in the middle
  // of the ending.
  pendingStep_.Stop();
  dealer->showSystemMessage("Game ended");
  LocalSeat()->hideControls();
  if (const char* reason = ReasonForEnd(table)) LocalSeat()->showControlsMessage(reason);

  const EndGame endGame = Summarize(table, tbl);
  for (const auto& [seat, entry] : Constant::slots) {
    if (entry) ShowResult(seat, endGame);
  }

  // Checked before the winner, so a round that stops while dealing never starts the collecting
  // routine.
  if (tbl.isDealing) {
    dealer->tablePotHide();
    ClearOpponents();
  } else if (endGame.winner < 0) {
    EmptyPot();
    dealer->RemoveChips();
    ClearTable();
  } else {
    pendingStep_ = StartRoutine(callOnEndGame(DisplaySeat(endGame.winner)));
  }
  PublishTableTopic(Orlo::Messages::TP_05_a_End_Game, Constant::HOME_BLN);
}

void NetworkHandling::ShowResult(int displaySeat, const EndGame& endGame) {
  // Seats on the screen are turned relative to the server's, so the entry's own `pos` is needed to
  // find the player and his cards.
  const int pos = Constant::slots.at(displaySeat)->pos;
  const std::vector<Card>& cards = endGame.players.at(pos).cards;
  if (!cards.empty() && displaySeat > 0) {
    OpponentAt(displaySeat)->showCards(cards);
  } else if (!cards.empty()) {
    LocalSeat()->setPlayerCards(cards);
    LocalSeat()->seeCards(cards);
  }

  // The timer stops even when the table no longer has a player at this seat; the wallet is then
  // left as it is.
  const Ref<SeatView> seat = SeatAt(displaySeat);
  seat->stopTimer();
  const Player* player = table.PlayerAt(pos);
  if (!player) return;
  const bool won = pos == endGame.winner;
  if (won) seat->showWinner();
  ShowWallet(displaySeat, AddChips(player->pot, won ? endGame.pot : 0));
}

Routine NetworkHandling::callOnEndGame(int winnerIndex) {
  co_await NextFrame();
  dealer->winnerPotShow();
  co_await Wait(kBeforeCollecting);
  dealer->winnerPotAnimation(SeatAt(winnerIndex));
  co_await Wait(kCollecting);
  EmptyPot();
  co_await Wait(kAfterCollecting);
  // onEndGame stored this routine's handle here. Replacing it with the timeout lets reset() cancel
  // the clearing when the next game starts within these four seconds.
  pendingStep_ = setTimeout(kResultStays, Bind(this, &NetworkHandling::ClearTable));
}

void NetworkHandling::EmptyPot() {
  ShowPot(0);
  LocalSeat()->deactivateSeeButton();
  LocalSeat()->hideControls();
}

void NetworkHandling::ClearTable() {
  dealer->reset();
  LocalSeat()->showControlsMessage("Waiting for the next round...");
  LocalSeat()->hideWinner();
  LocalSeat()->hideCards();
  ClearOpponents();
}

void NetworkHandling::ClearOpponents() {
  dealer->StopDealing();
  for (const auto& [seat, entry] : Constant::slots) {
    // Display seat 0 is the local player's and has no opponent component to call.
    if (!entry || seat == 0) continue;
    OpponentAt(seat)->hideCards();
    OpponentAt(seat)->hideActionLabel();
  }
}

}  // namespace varnock
