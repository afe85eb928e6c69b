/*
 * Runs a round from the deal to the side show. startNewGame resets the table, seats the players
 * and has the dealer deal, after which ThrowBoots collects the boots and sets the pot. From then
 * on, the turn handlers move the timer, the controls, the bets and the wallets. Seats passed in
 * from the server's view go through DisplaySeat before anything is drawn. Rings started for a side
 * show are remembered in `activeCircular` until the next turn event stops them.
 */
#include <fmt/core.h>
#include <algorithm>

#include "foundation/util/Lists.h"
#include "threecard/dealer/DealerEntity.h"
#include "threecard/model/ChipMath.h"
#include "threecard/seats/PlayerEntity.h"
#include "threecard/seats/PlayerOpponentEntity.h"
#include "threecard/table/NetworkHandling.h"

namespace varnock {
namespace {

using Status = StartGame::Players::Status;

constexpr Seconds kBootsGathered = 1.6;
constexpr size_t kSideShowPlayers = 2;

// The taken display seats, beginning with the dealer's.
std::vector<int> DealList(int dealerServerSeat) {
  std::vector<int> seats;
  for (const auto& [seat, entry] : Constant::slots) {
    if (entry) seats.push_back(seat);
  }
  if (IsTableSeat(dealerServerSeat)) {
    // With seats 0, 2, 3, 4 and the dealer at 3, the list becomes 3, 4, 0, 2. If the dealer's seat
    // is not taken, find returns the end and the order stays as it was.
    const auto first = std::find(seats.begin(), seats.end(), DisplaySeat(dealerServerSeat));
    std::rotate(seats.begin(), first, seats.end());
  }
  return seats;
}

Status StatusOf(const Player& player) {
  // Packed is tested first, since a player may have seen his cards before packing.
  if (player.packed) return Status::kPacked;
  return player.seen ? Status::kSeen : Status::kBlind;
}

}  // namespace

void NetworkHandling::startNewGame(const Table& tbl) {
  dealer->showSystemMessage("Game is starting...");
  // Has to come before PlaceAll: it forgets the local seat and empties the slots, which PlaceAll
  // then fills again.
  reset();
  // While this is false, redrawing the seats shows no cards, so the players can be placed before
  // the deal.
  Constant::cardsDealEnded = false;
  PlaceAll(StartGame::OfTable(tbl, localId));
  MarkDealer(tbl.dealer);

  // Starts from the default values, including the boot that the dealer shows and each seat pays.
  core = Core();
  const std::vector<int> dealList = DealList(tbl.dealer);
  const bool iAmPlaying = tbl.didPlayerJoined(localId);
  // The dealer calls both back before it returns.
  dealer->showDeck(core.boot, [&](bool) {
    dealer->dealCards(dealList, [&](bool) { ThrowBoots(dealList, iAmPlaying); });
  });
  LocalSeat()->showControlsMessage("Dealing cards...");
}

void NetworkHandling::ThrowBoots(const std::vector<int>& dealList, bool iAmPlaying) {
  Constant::cardsDealEnded = true;
  for (const int seat : dealList) SeatAt(seat)->placeBet(core.boot);
  const int pot = core.boot * static_cast<int>(dealList.size());
  // The pot appears once the boots have had time to arrive: a boot of 10 from four seats shows 40
  // after 1.6 seconds. Keeping the handle lets reset() or onEndGame call it off.
  pendingStep_ = setTimeout(kBootsGathered, [this, pot](bool) { ShowPot(pot); });
  if (iAmPlaying) LocalSeat()->activateSeeButton();
}

void NetworkHandling::onStateUpdate(const Table& /*tbl*/, const Player& pl) {
  const int seat = DisplaySeat(table.getPlayerPosition(pl));
  const Status status = StatusOf(pl);
  // Stored in the slot as well, because DrawPlayer sets an opponent's state from there at the next
  // redraw.
  if (StartGame::Players* entry = EntryAt(seat)) entry->status = status;

  if (!pl.isMe(localId)) {
    if (const auto opponent = OpponentAt(seat)) opponent->setState(std::to_string(status));
  } else if (status == Status::kPacked) {
    LocalSeat()->pack();
    dealer->showSystemMessage("Player packed");
  } else {
    LocalSeat()->UpdateLableValue();
  }
}

void NetworkHandling::onSeeCards(const Player& seeCards) {
  // A seat without a PlayerEntity, such as an opponent's, is left unchanged.
  const Ref<PlayerEntity> seat = SeatOf(seeCards)->Get<PlayerEntity>();
  if (!seat) return;
  // Built from `table`, because `core.current` is refreshed only when the local player's own turn
  // comes.
  Core::Current snapshot{.stake = table.stake,
                         .bet = table.bet,
                         .blind = table.blind,
                         .lastPlayerSeen = table.didLastPlayerSeenCards()};
  seat->setPlayerCards(seeCards.cards);
  seat->seeCards(seeCards.cards, &snapshot);
  // Done after seeCards, which gets the bet as it stood in the snapshot.
  if (table.blind > 0) core.current.bet = Doubled(table.stake);
}

void NetworkHandling::onPlayTurn(const Table& tbl) {
  LocalSeat()->hideControlsMessage();
  // Clears rings left by a side show before the new turn's timer starts.
  stopAllCircular();
  // A negative seat means that nobody has the turn, so no timer starts.
  if (tbl.playerTurn < 0) return;
  SeatAt(DisplaySeat(tbl.playerTurn))->startTimer();
  if (!tbl.isMyTurn(localId)) return;

  // The numbers of the turn are filled in before the controls are shown.
  core.current.bet = tbl.bet;
  core.current.stake = tbl.stake;
  core.current.lastPlayerSeen = tbl.didLastPlayerSeenCards();
  core.current.activePlayers =
      Util::Count(table.slots, [](const auto& player) { return player && !player->isSpectator; });
  LocalSeat()->showControls();
}

// The pot is redrawn from the bet's callback, not at once. It is captured by value, so a later
// change to `table` does not alter what this throw displays.
void NetworkHandling::onEndTurn(const Table& /*tbl*/, const Player& plr) {
  stopAllCircular();
  ShowWallet(DisplaySeat(table.getPlayerPosition(plr)), plr.pot);
  const Ref<SeatView> seat = SeatOf(plr);
  seat->stopTimer();
  // The local player's seat threw his bet when he made it.
  if (table.bet > 0 && !plr.isMe(localId))
    seat->placeBet(table.bet, [this, pot = table.pot](bool) { ShowPot(pot); });
}

// While a side show is decided, the turn is with the player who was asked.
void NetworkHandling::onPlayerShowRequestRequest() {
  // An earlier request that nobody answered would otherwise keep its rings turning.
  stopAllCircular();
  sideShowInProgress = true;
  const std::string asked = StartCircular(table.playerTurn);
  const std::string asking = StartCircular(table.getNextPlayerPosition());
  // The player who was asked gets the dialog; the others read who is asking whom.
  if (table.isMyTurn(localId)) {
    dealer->ShowSideShow();
  } else {
    dealer->playerEntity->showControlsMessage(
        fmt::format("Sideshow request from {} \n to {}.", asking, asked));
  }
}

// Returns the name at that seat.
std::string NetworkHandling::StartCircular(int serverSeat) {
  const int seat = DisplaySeat(serverSeat);
  SeatAt(seat)->playCircularAnimation();
  // Remembered so that stopAllCircular can find the ring again.
  activeCircular.push_back(seat);
  return SeatAt(seat)->playerNameLabel->text;
}

void NetworkHandling::onPlayerShowRequestResponse(const std::vector<Player>& players) {
  if (players.empty()) LocalSeat()->showControlsMessage("Side request rejected");
  // An empty list has just been reported as a rejection. Any size but two names no pair to
  // compare, so no labels are shown.
  if (players.size() != kSideShowPlayers) return;

  for (const Player& player : players) {
    SeatOf(player)->showActionLabel("Side show", player.isWinner ? "WON!" : "LOST!");
    if (player.isMe(localId)) {
      LocalSeat()->showControlsMessage(player.isWinner ? "You won side request"
                                                       : "You lost side request");
    }
  }
}

void NetworkHandling::stopAllCircular() {
  for (const int seat : activeCircular) SeatAt(seat)->stopCircularAnimation();
  // Without this, later calls would stop the same seats again and the list would grow with each
  // request.
  activeCircular.clear();
}

}  // namespace varnock
