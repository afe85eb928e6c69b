/*
 * Builds the messages that WarTable sends. Reply describes the whole table with its seats, and
 * callers add the details of their event to it. Values are read from the match and the state at
 * the moment of the call, so the table must be changed before a reply that should show it.
 */
#include <cmath>

#include "net/Wire.h"
#include "server/war/WarTable.h"

namespace varnock::server {
namespace {

constexpr int kMillisecondsPerSecond = 1000;

std::string BetMapText(const WarMatch::Stakes& stakes) {
  net::Object bets;
  for (const WarMatch::Side side : WarMatch::kSides) {
    // A side without stakes is left out: 100 on red alone gives an object with just "red".
    if (stakes[side] > 0) bets.Put(WarMatch::NameOf(side), stakes[side]);
  }
  return net::Encode(bets);
}

}  // namespace

net::Object WarTable::Describe(const Seat& seat) const {
  return PlayerObject(seat, ChipsOf(seat))
      .Put("prize", state_ == State::MatchEnd ? match_.PrizeOf(seat.id) : 0)
      .Put("leader", match_.IsLeader(seat.id))
      .Put("bets", BetMapText(match_.StakesOf(seat.id)));
}

net::Object WarTable::Reply(Action action) const {
  net::Array players;
  for (const Seat& seat : seats_) players.emplace_back(Describe(seat));
  net::Object results;
  // The winner is known from the deal on, so the result, like the prize in Describe, is held back
  // until the match has ended.
  if (state_ == State::MatchEnd) {
    results.Put("team", static_cast<int>(match_.Winner())).Put("level", match_.WinningLevel());
  }
  // "next" is the time left in this state: 2.5 seconds become 2500. It needs stateEnd_, which
  // OnJoin sets before the first reply.
  net::Object table{{"id", Id()},
                    {"state", static_cast<int>(state_)},
                    {"next", std::lround((stateEnd_.value() - Now()) * kMillisecondsPerSecond)},
                    {"pin", 0},
                    {"redAvatar", 0},
                    {"blueAvatar", 0},
                    {"minBet", kBets.front()},
                    {"maxBet", kBets.back()},
                    {"redCards", rules::CardListText(match_.Shown(WarMatch::kRed))},
                    {"blackCards", rules::CardListText(match_.Shown(WarMatch::kBlack))},
                    {"bets", BetMapText(match_.Totals())},
                    {"results", net::Encode(results)},
                    {"players", std::move(players)}};
  return {{"action", static_cast<int>(action)}, {"table", std::move(table)}};
}

}  // namespace varnock::server
