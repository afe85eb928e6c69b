/*
 * Builds what ClashTable sends: a reply about one seat, a reply about the whole table, and the
 * text of a match's results.
 */
#include "net/Wire.h"
#include "server/clash/ClashTable.h"

namespace varnock::server {
namespace {

// Stands in "winner" where a lid would otherwise be.
constexpr int kTie = -1;

}  // namespace

net::Object ClashTable::ReplyAbout(Action action, const Seat& seat) {
  return {{"action", static_cast<int>(action)}, {"player", PlayerObject(seat, seat.chips)}};
}

net::Object ClashTable::ReplyWithTable(Action action) const {
  net::Array players;
  for (const Seat& seat : seats_) players.emplace_back(PlayerObject(seat, seat.chips));
  net::Object table{
      {"id", Id()}, {"state", static_cast<int>(phase_)}, {"players", std::move(players)}};
  // There is no match before the first start or after a break-up, and then "cards" is left out. It
  // is still there while results are shown.
  if (match_) table.Put("cards", rules::CardListText(match_->Centre()));
  return {{"action", static_cast<int>(action)}, {"table", std::move(table)}};
}

// Needs a match and both seats, since seat and player numbers are taken as the same. The outer
// keys are columns, the inner ones the players' lids.
std::string ClashTable::ResultsText() const {
  const std::array hands = {match_->Columns(0), match_->Columns(1)};
  net::Object results;
  for (int column = 0; column < rules::kClashColumns; ++column) {
    net::Object details;
    for (int player = 0; player < ClashMatch::kPlayers; ++player) {
      const rules::ClashHand hand = rules::RateClashHand(hands[player][column]);
      details.Put(std::to_string(seats_.at(player).lid),
                  net::Object{{"hand", hand.name}, {"value", hand.points}});
    }
    // The comparison is from player 0's side: greater means that seat 0 takes the column.
    const auto order = rules::CompareHands(hands[0][column], hands[1][column]);
    const int winner = std::is_eq(order) ? kTie : seats_.at(std::is_gt(order) ? 0 : 1).lid;
    results.Put(std::to_string(column),
                net::Object{{"winner", winner}, {"details", std::move(details)}});
  }
  return net::Encode(results);
}

}  // namespace varnock::server
