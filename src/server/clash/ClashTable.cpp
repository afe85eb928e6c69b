/*
 * Takes two seats through search, pairing, match and results, and then into the next match for as
 * long as both stay and can pay. Timers lead from step to step, and CancelTimers drops those that
 * a step has made obsolete. Moves from clients, from the computer player and from the time limit
 * all go through Place, which ends the turn once both hands are empty. Seats are not removed
 * during a match, because their positions are its player numbers.
 */
#include "server/clash/ClashTable.h"

#include <algorithm>

namespace varnock::server {
namespace {

constexpr int kPlayTurn = 601;

constexpr Seconds kSearchTime = 5;
constexpr Seconds kThinksAtLeast = 1.8;
constexpr Seconds kThinksAtMost = 4.5;

// Each is a little longer than what the client shows in that time.
constexpr Seconds kVersusTime = 2.5;
constexpr Seconds kCentreCardsTime = 3;
constexpr Seconds kTurnTime = 15 + 1.5;
constexpr Seconds kPlacementTime = 1;
constexpr Seconds kResultsTime = 28;

}  // namespace

void ClashTable::OnJoin(const Guest& guest) {
  SitDown({guest});
  // Someone who joins while results are shown waits unpaired; StartMatch then finds fewer than two
  // paired seats, and BreakUp starts the search that pairs them.
  if (phase_ == Phase::Searching) Search();
}

void ClashTable::OnLeave(const Guest& guest, Departure) {
  // Whoever sees a match going against them could otherwise call it off.
  if (phase_ == Phase::Playing) {
    const int player = SeatOf(guest.id);
    seats_.at(player).hasLeft = true;
    // The hand is empty if they have already placed, or before the first deal. StartTurn places
    // for them in later turns.
    if (!match_->Hand(player).empty()) PlaceAnyCard(player);
    return;
  }
  Vacate(guest.id);
  const bool isWatchingResults = phase_ == Phase::Results && PairedCount() > 0;
  if (!isWatchingResults) BreakUp();
}

void ClashTable::OnCommand(const Guest& guest, int cmd, const net::Object& data) {
  if (cmd != kPlayTurn || phase_ != Phase::Playing) return;
  const int slot = data.GetInt("index");
  const Card card = rules::ReadCard(data.GetString("card"));
  Place(SeatOf(guest.id), {card, slot});
}

// Any id other than seat 0's counts as seat 1, so the caller must pass someone who is seated.
int ClashTable::SeatOf(AccountId id) const { return seats_.at(0).id == id ? 0 : 1; }

int ClashTable::PairedCount() const {
  return static_cast<int>(
      std::count_if(seats_.begin(), seats_.end(), std::mem_fn(&Seat::isPaired)));
}

void ClashTable::SitDown(const Gambler& gambler) {
  seats_.push_back({gambler, ChipsOf(gambler)});
  Send(gambler.id, ReplyAbout(kJoined, seats_.back()));
}

void ClashTable::Vacate(AccountId id) {
  const auto seat = seats_.begin() + SeatOf(id);
  // Told only when both were paired, as nobody else has been shown this player as an opponent. It
  // goes before the erase, which ends the seat's data and may move the other seat to 0.
  if (PairedCount() == ClashMatch::kPlayers) Broadcast(ReplyAbout(kLeft, *seat));
  seats_.erase(seat);
}

void ClashTable::CountChips() {
  for (Seat& seat : seats_) seat.chips = ChipsOf(seat);
}

void ClashTable::Search() {
  // A wait left from an earlier search would otherwise seat a computer player beside two guests.
  CancelTimers();
  if (!IsOpen()) return Pair();
  After(kSearchTime, [this] {
    SitDown(NewComputerGambler());
    Pair();
  });
}

void ClashTable::Pair() {
  phase_ = Phase::Paired;
  for (Seat& seat : seats_) {
    seat.isPaired = true;
    Broadcast(ReplyAbout(kJoined, seat), seat.id);
  }
  After(kVersusTime, [this] { StartMatch(); });
}

// An end without results is what takes a client back to its search.
void ClashTable::BreakUp() {
  // One seat may have staked in StartMatch before the other was found short of chips.
  ReleaseStakes();
  match_.reset();
  // Match and phase are reset before the replies, which tell both.
  phase_ = Phase::Searching;
  for (Seat& seat : seats_) {
    if (std::exchange(seat.isPaired, false)) Send(seat.id, ReplyWithTable(kMatchEnded));
  }
  Search();
}

void ClashTable::StartMatch() {
  // Not before, so that the one who stayed is shown the results with both seats.
  for (const Seat& seat : std::vector(seats_)) {
    if (seat.hasLeft) Vacate(seat.id);
  }
  // Counted before the stakes are set aside, so that the players see their full chips.
  CountChips();
  for (const Seat& seat : std::vector(seats_)) {
    if (seat.IsComputer() ? seat.chips >= kLeastChips : Stake(seat.id, kLeastChips)) continue;
    Dismiss(seat.id, Reason::NoFunds);
    Vacate(seat.id);
  }
  if (PairedCount() < ClashMatch::kPlayers) return BreakUp();

  phase_ = Phase::Playing;
  match_.emplace(ShuffledDeck());
  Broadcast(ReplyWithTable(kMatchStarted));
  After(kCentreCardsTime, [this] { StartTurn(); });
}

void ClashTable::StartTurn() {
  match_->DealTurn();
  for (int player = 0; player < ClashMatch::kPlayers; ++player) {
    const Seat& seat = seats_.at(player);
    if (seat.IsComputer()) {
      After(AnyDelay(kThinksAtLeast, kThinksAtMost),
            [this, player] { Place(player, match_->BestMove(player)); });
      continue;
    }
    net::Object withHand = PlayerObject(seat, seat.chips);
    withHand.Put("cards", rules::CardListText(match_->Hand(player)));
    Send(seat.id, {{"action", static_cast<int>(kTurnStarted)}, {"player", std::move(withHand)}});
  }
  After(kTurnTime, [this] { PlaceForTheSilent(); });
  // After the 803s, which start the timers of both seats, and after the timer above, which this
  // may end with the turn.
  for (int player = 0; player < ClashMatch::kPlayers; ++player) {
    if (seats_.at(player).hasLeft) PlaceAnyCard(player);
  }
}

void ClashTable::PlaceForTheSilent() {
  for (int player = 0; player < ClashMatch::kPlayers; ++player) {
    if (!match_->Hand(player).empty()) PlaceAnyCard(player);
  }
}

void ClashTable::PlaceAnyCard(int player) {
  Place(player, {rules::AnyOf(match_->Hand(player), Chance()),
                 rules::AnyOf(match_->FreeSlots(player), Chance())});
}

void ClashTable::Place(int player, const ClashMatch::Move& move) {
  const std::optional<Card> card = match_->Place(player, move);
  if (!card) return;
  Broadcast(ReplyAbout(kCardPlaced, seats_.at(player))
                .Put("index", move.slot)
                .Put("card", rules::CardText(*card)));
  if (!match_->IsTurnOver()) return;
  // Otherwise the time limit would run on: if both place after 3 s, the next turn starts at 4 s
  // and the old limit of 16.5 s would place cards 12.5 s into it.
  CancelTimers();
  After(kPlacementTime, [this] { match_->IsOver() ? EndMatch() : StartTurn(); });
}

void ClashTable::EndMatch() {
  // What one seat wins the other loses: a score of 3 for player 0 gives 1500 and -1500.
  const int firstGains = kChipsPerPoint * rules::ClashScore(match_->Columns(0), match_->Columns(1));
  Amounts gains;
  for (Seat& seat : seats_) {
    const int gain = SeatOf(seat.id) == 0 ? firstGains : -firstGains;
    if (seat.purse) {
      *seat.purse += gain;
    } else {
      gains[seat.id] = gain;
    }
  }
  Book(gains);
  // After the booking, so that the results come with the new chips.
  CountChips();

  phase_ = Phase::Results;
  Broadcast(ReplyWithTable(kMatchEnded).Put("results", ResultsText()));
  After(kResultsTime, [this] { StartMatch(); });
}

}  // namespace varnock::server
