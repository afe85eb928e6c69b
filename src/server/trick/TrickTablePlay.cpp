/*
 * Runs the course of a game as a chain of timed steps. StartGame leads to ChooseDealer and Deal;
 * once the bids are in, StartTurn and Play alternate until EndTrick finds the hands empty and
 * EndRound scores them. From there the chain returns to ChooseDealer, or to StartGame when the
 * game is over. The current phase decides which moves are accepted, and AwaitMove sets a timer for
 * each move that is owed, so a silent seat cannot stall the table.
 */
#include <algorithm>

#include "server/trick/TrickTable.h"

namespace varnock::server {
namespace {

// The "cardType" of a turn that leads.
constexpr std::string_view kNoSuitLed = "false";

}  // namespace

void TrickTable::StartGame() {
  // Drops the waiting timer set by the constructor. Otherwise a table that filled up early would
  // be started a second time, or closed if it is private, in the middle of the game.
  CancelTimers();
  FillSeats();
  phase_ = Phase::Starting;
  results_.clear();
  state_.isActive = true;
  state_.round = 1;
  state_.dealer = trick::kNoDealer;
  Broadcast(Reply(trick::kGameStarted));
  After(pace::kGameStart, [this] { ChooseDealer(); });
}

void TrickTable::ChooseDealer() {
  phase_ = Phase::ChoosingDealer;
  net::Object draw;
  // EndRound has already raised the number, so this is the round about to be dealt. Later rounds
  // pass the deal down: after dealer 2 comes dealer 1.
  if (state_.round == 1) {
    const std::vector<Card> cards = rules::DealerDraw(Chance());
    state_.dealer = rules::OfSuit(cards, rules::kTrumps).at(0);
    net::Array texts;
    for (const Card& card : cards) texts.emplace_back(rules::CardText(card));
    draw.Put("cards", std::move(texts));
  } else {
    state_.dealer = NextSeat(state_.dealer);
  }
  Broadcast(About(state_.dealer, trick::kDealerChosen, std::move(draw)));
  After(state_.round == 1 ? pace::kDealerDraw : pace::kDealerPass, [this] { Deal(); });
}

void TrickTable::Deal() {
  phase_ = Phase::Bidding;
  round_ = TrickRound(ShuffledDeck(), state_.dealer);
  // AwaitMove measures from this moment, so it has to be set before the loop over the seats below.
  countdownStart_ = Now() + pace::kDeal;
  // One message per guest, so that each sees only their own hand. Spectators get an empty one.
  for (const Guest& guest : Guests()) {
    const auto seat = SeatOf(guest.id);
    const std::vector<Card> cards = seat ? round_.HandOf(*seat).cards : std::vector<Card>();
    Send(guest.id, Reply(trick::kRoundStarted, {{"cards", rules::CardListText(cards)}}));
  }
  for (int seat = 0; seat < rules::kTrickSeats; ++seat) {
    seesHand_.at(seat) = state_.seats.at(seat).kind == Player::Kind::Present;
    AwaitMove(seat);
  }
}

// A turn's start closes every client's bid screen, so all four bid side by side before the first.
void TrickTable::Bid(int seat, int tricks) {
  if (!round_.Bid(seat, tricks)) return;
  Cancel(moveTimers_.at(seat));
  Broadcast(About(seat, trick::kBidMade, {{"callValue", tricks}}));
  // A repeated bid has returned above, so this holds once a round and the first turn is scheduled
  // only once.
  if (round_.HasAllBids()) After(pace::kAfterBids, [this] { StartTurn(pace::kBidsShown); });
}

void TrickTable::StartTurn(Seconds hold) {
  phase_ = Phase::Turn;
  countdownStart_ = Now() + hold;
  const std::vector<Card>& played = round_.Trick();
  const std::string_view led = played.empty() ? kNoSuitLed : std::string_view(played.front().type);
  Broadcast(About(round_.Turn(), trick::kTurnStarted, {{"cardType", led}}));
  AwaitMove(round_.Turn());
}

void TrickTable::Play(int seat, const Card& card) {
  const std::optional<Card> played = round_.Play(seat, card);
  if (!played) return;
  // The round has already passed the turn on, so the phase is what holds back the next card until
  // StartTurn.
  phase_ = Phase::BetweenTurns;
  Cancel(moveTimers_.at(seat));
  Broadcast(About(seat, trick::kCardPlayed, {{"card", rules::CardListText({*played})}}));
  if (round_.IsTrickFull()) {
    After(pace::kLastCardLands, [this] { EndTrick(); });
  } else {
    After(pace::kBetweenTurns, [this] { StartTurn(0); });
  }
}

void TrickTable::EndTrick() {
  // Collecting empties the trick and moves the lead to the winner. Both IsOver and StartTurn below
  // depend on that.
  Broadcast(About(round_.CollectTrick(), trick::kTrickWon));
  After(pace::kTrickCollected, [this] { round_.IsOver() ? EndRound() : StartTurn(0); });
}

void TrickTable::EndRound() {
  phase_ = Phase::Scoring;
  auto& points = results_.emplace_back();
  for (int seat = 0; seat < rules::kTrickSeats; ++seat) points.at(seat) = round_.Points(seat);
  Broadcast(Reply(trick::kRoundEnded, {{"results", trick::ResultsText(results_)}}));
  // Tested before the round number goes up, since the limit is compared with the round just
  // played.
  if (IsGameOver()) {
    After(pace::kScoreBoard, [this] { StartGame(); });
    return;
  }
  // Counted now, because a spectator who arrives at the score board counts on from this number.
  ++state_.round;
  After(pace::kScoreBoard, [this] { ChooseDealer(); });
}

bool TrickTable::IsGameOver() const {
  std::vector<float> totals;
  for (int seat = 0; seat < rules::kTrickSeats; ++seat) {
    std::vector<float> rounds;
    for (const auto& points : results_) rounds.push_back(points.at(seat));
    totals.push_back(rules::TotalPoints(rounds));
  }
  return rules::IsGameOver(state_.round, state_.roundsLimit, totals, rules::kOnlineTarget);
}

// Sets, or sets anew, the moment at which the server moves for a seat that owes a bid or a card.
void TrickTable::AwaitMove(int seat) {
  const bool owesBid = phase_ == Phase::Bidding && !round_.HandOf(seat).bid;
  const bool owesCard = phase_ == Phase::Turn && round_.Turn() == seat;
  if (!owesBid && !owesCard) return;
  const Seconds countdown = owesBid ? pace::kBidCountdown : pace::kTurnCountdown;
  // Only a player who sees their hand gets the full countdown and a margin for the connection.
  const Seconds patience = seesHand_.at(seat) ? countdown + pace::kMargin : pace::kComputerThinks;
  Cancel(moveTimers_.at(seat));
  // The time already gone is taken off. If the countdown began 10 seconds ago and the patience is
  // 2, the result is -8, which becomes 0, and the move is due at once.
  moveTimers_.at(seat) =
      After(std::max(0.0, countdownStart_ + patience - Now()), [this, seat] { MoveFor(seat); });
}

void TrickTable::MoveFor(int seat) {
  if (phase_ == Phase::Turn) return Play(seat, round_.SuggestCard(Chance()));
  // Someone who sees their hand but let the time run out gets the lowest bid, 1. The computer's
  // estimate is for seats the server plays.
  Bid(seat, seesHand_.at(seat) ? TrickRound::kLowestBid : round_.SuggestBid(seat));
}

}  // namespace varnock::server
