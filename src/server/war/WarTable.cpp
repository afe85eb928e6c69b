/*
 * Runs matches of War in an endless cycle of timed states, from the choice of a side through
 * betting, dealing and revealing to the payout. Enter makes each change of state: it stores the
 * state and its end, schedules the next step and tells the guests. The first guest to join sets
 * the cycle going. Guests and computer players share the seats and bet through the same PlaceBet,
 * but a computer player pays from a purse in its seat and a guest from their account.
 */
#include "server/war/WarTable.h"

#include <algorithm>

namespace varnock::server {
namespace {

constexpr int kPlaceBet = 601;

constexpr std::size_t kSeats = 9;
constexpr int kComputers = 4;
constexpr int kMostFurtherComputerBets = 3;
constexpr int kCardsDealtFaceUp = 2;

// Each is a little longer than what the client shows in that time.
constexpr Seconds kSideChoiceTime = 8;
constexpr Seconds kBettingTime = 12;
constexpr Seconds kClosingTime = 2;
constexpr Seconds kDealingTime = 2;
constexpr Seconds kSuspenseTime = 3;
constexpr Seconds kCloseUpTime = 2.5;
constexpr Seconds kPayoutTime = 9;

// A seat is shown from its first bet on, so the computer players make theirs early.
constexpr Seconds kFirstBetFrom = 0.4;
constexpr Seconds kFirstBetBy = 2.5;
// With 12 seconds of betting this is 10, so the computer players are done before the betting
// closes.
constexpr Seconds kLastBetBy = kBettingTime - 2;

}  // namespace

// Counts people only. Five guests and four computer players fill all nine seats, yet the table
// stays open, because OnJoin makes a computer player give way.
bool WarTable::IsOpen() const { return Guests().size() < kSeats; }

void WarTable::OnJoin(const Guest& guest) {
  const bool isFirst = !stateEnd_;
  // The first player's own 800 begins the match; an 801 as well would begin it twice.
  if (isFirst) {
    // Set before anybody sits down, since each reply reads it to tell the time left.
    stateEnd_ = Now() + kSideChoiceTime;
    After(kSideChoiceTime, [this] { OpenBetting(); });
  }
  if (seats_.size() == kSeats) {
    const auto computer =
        std::find_if(seats_.begin(), seats_.end(), std::mem_fn(&Seat::IsComputer));
    // The newcomer is left out of this message, having never been told of that computer player.
    Vacate(computer->id, guest.id);
  }
  SitDown({guest});
  if (isFirst) AddComputers();
}

// Only the seat goes. The stakes stay in the match and the account in bettingAccounts_, so PayOut
// still settles the bets of a guest who left.
void WarTable::OnLeave(const Guest& guest, Departure) { Vacate(guest.id); }

void WarTable::OnCommand(const Guest& guest, int cmd, const net::Object& data) {
  if (cmd != kPlaceBet) return;
  const int amount = data.GetInt("betValue");
  const auto side = WarMatch::SideNamed(data.GetString("betProp"));
  const bool isChip = std::find(kBets.begin(), kBets.end(), amount) != kBets.end();
  if (side && isChip) PlaceBet(guest.id, *side, amount);
}

// The pointer leads into the vector and is good only until a seat is added or removed.
WarTable::Seat* WarTable::FindSeat(AccountId id) {
  const auto found =
      std::find_if(seats_.begin(), seats_.end(), [id](const Seat& seat) { return seat.id == id; });
  return found == seats_.end() ? nullptr : &*found;
}

void WarTable::SitDown(const Gambler& gambler) {
  // Whoever sits down after betting has opened must wait for the next match, when StartMatch lets
  // every seat bet.
  seats_.push_back({gambler, state_ == State::NewMatch});
  Broadcast(Reply(kJoined).Put("player", Describe(seats_.back())));
}

void WarTable::Vacate(AccountId id, AccountId unaware) {
  const net::Object player = Describe(*FindSeat(id));
  std::erase_if(seats_, [id](const Seat& seat) { return seat.id == id; });
  Broadcast(Reply(kLeft).Put("player", player), unaware);
}

void WarTable::AddComputers() {
  auto computers = std::count_if(seats_.begin(), seats_.end(), std::mem_fn(&Seat::IsComputer));
  for (; computers < kComputers && seats_.size() < kSeats; ++computers) {
    SitDown(NewComputerGambler());
  }
}

void WarTable::SendAwayThePoor() {
  // Goes through a copy, because Vacate erases from seats_ during the loop.
  for (const Seat& seat : std::vector(seats_)) {
    if (ChipsOf(seat) >= kLeastChips) continue;
    Dismiss(seat.id, Reason::NoFunds);
    Vacate(seat.id);
  }
}

void WarTable::Enter(State state, Seconds length, void (WarTable::*next)()) {
  // The state and its end are stored before the broadcast, which reports both.
  state_ = state;
  stateEnd_ = Now() + length;
  After(length, [this, next] { (this->*next)(); });
  Broadcast(Reply(kStateChanged));
}

void WarTable::StartMatch() {
  // Done while the old match still stands, so that these departures are not shown with the new
  // one.
  SendAwayThePoor();
  match_ = WarMatch(Chance());
  for (Seat& seat : seats_) seat.mayBet = true;
  Enter(State::NewMatch, kSideChoiceTime, &WarTable::OpenBetting);
  // Comes after Enter because SitDown lets a seat bet only in the NewMatch state. Added earlier,
  // the new computer players would sit the match out.
  AddComputers();
}

void WarTable::OpenBetting() {
  Enter(State::Betting, kBettingTime, &WarTable::CloseBetting);
  for (const Seat& seat : seats_) {
    if (seat.IsComputer()) PlanComputerBets(seat.id);
  }
}

void WarTable::CloseBetting() { Enter(State::BettingClosed, kClosingTime, &WarTable::Deal); }

void WarTable::Deal() {
  // Turned up before Enter, so that its message already shows two cards a side. The third is left
  // for Reveal.
  for (const Side side : WarMatch::kSides) match_.Show(side, kCardsDealtFaceUp);
  Enter(State::Dealing, kDealingTime, &WarTable::AwaitReveal);
}

void WarTable::AwaitReveal() {
  // Red is revealed after 3 seconds, black after 5.5, and the payout follows at 8.
  Seconds delay = kSuspenseTime;
  for (const Side side : WarMatch::kSides) {
    After(delay, [this, side] { Reveal(side); });
    delay += kCloseUpTime;
  }
  Enter(State::Revealing, delay, &WarTable::PayOut);
}

void WarTable::Reveal(Side side) {
  // The client appends the card to this reply's table, which therefore must not hold it yet.
  Broadcast(Reply(kCardRevealed)
                .Put("team", static_cast<int>(side))
                .Put("card", rules::CardText(match_.NextCard(side))));
  match_.Show(side, 1);
}

void WarTable::PayOut() {
  Amounts gains;
  // The exchange empties the set for the next match while its old contents are settled.
  for (const AccountId id : std::exchange(bettingAccounts_, {})) gains[id] = match_.GainOf(id);
  Book(gains);
  for (Seat& seat : seats_) {
    // A purse was charged when the bet was made, so it gets the whole prize and not the gain: 500
    // less a bet of 100 is 400, and a prize of 200 makes it 600.
    if (seat.purse) *seat.purse += static_cast<int>(match_.PrizeOf(seat.id));
  }
  Enter(State::MatchEnd, kPayoutTime, &WarTable::StartMatch);
}

void WarTable::PlanComputerBets(AccountId id) {
  // Chosen once, so all of this player's bets in the match go to the same side.
  const Side side = WarMatch::kSides.at(Chance()(WarMatch::kSides.size()));
  const auto plan = [&](Seconds earliest, Seconds latest) {
    const int amount = kBets.at(Chance()(kBets.size()));
    // Captures the id and not the seat, which may be gone when the timer fires. PlaceBet looks it
    // up again.
    After(AnyDelay(earliest, latest), [this, id, side, amount] { PlaceBet(id, side, amount); });
  };
  plan(kFirstBetFrom, kFirstBetBy);
  // Between none and three more bets, so a computer player plans one to four in all.
  for (int further = Chance()(kMostFurtherComputerBets + 1); further > 0; --further) {
    plan(kFirstBetBy, kLastBetBy);
  }
}

void WarTable::PlaceBet(AccountId id, Side side, int amount) {
  Seat* seat = FindSeat(id);
  // Also stops a planned bet whose computer player has since lost its seat.
  if (state_ != State::Betting || !seat || !seat->mayBet) return;
  if (seat->purse) {
    if (*seat->purse < amount) return;
    *seat->purse -= amount;
  } else {
    // The account is noted only once the stake has gone through, so PayOut books nothing for a
    // refused bet.
    if (!Stake(id, amount)) return;
    bettingAccounts_.insert(id);
  }
  match_.Bet(id, side, amount);
  Broadcast(Reply(kBetPlaced)
                .Put("player", Describe(*seat))
                .Put("bet", amount)
                .Put("betProp", WarMatch::NameOf(side)));
}

}  // namespace varnock::server
