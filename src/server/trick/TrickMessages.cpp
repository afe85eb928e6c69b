/*
 * Turns the state of a trick table into the objects and texts that its replies carry. Describing a
 * table describes its seats and spectators through the same function for one player, and the bids
 * and results are written as text in seat order.
 */
#include "server/trick/TrickMessages.h"

#include <fmt/format.h>

#include "net/Wire.h"
#include "rules/TrickScore.h"

namespace varnock::server::trick {
namespace {

net::Array Describe(const std::vector<Player>& players, int dealer) {
  net::Array described;
  described.reserve(players.size());
  for (const Player& player : players) {
    // The number described so far is this player's index. kNoDealer is -1 and so matches nobody.
    described.emplace_back(Describe(player, std::ssize(described) == dealer));
  }
  return described;
}

}  // namespace

net::Object Describe(const Player& player, bool isDealer) {
  using Kind = Player::Kind;
  // Absent players and spectators are not active: avatar 5 goes out as 6 for a present player and
  // as 5 for an absent one.
  const bool isActive = player.kind == Kind::Present || player.kind == Kind::Computer;
  return {{"lid", player.guest.lid},
          {"id", player.id},
          {"username", player.guest.name},
          // The client takes 1 off an active player's avatar.
          {"avatar", player.guest.avatar + (isActive ? 1 : 0)},
          {"isBot", player.kind == Kind::Computer},
          {"isActive", isActive},
          {"isDealer", isDealer},
          {"isSpectator", player.kind == Kind::Spectator}};
}

net::Object Describe(const TableState& table) {
  net::Object described{{"id", table.id},
                        {"round", table.round},
                        {"dealer", table.dealer},
                        {"roundsLimit", table.roundsLimit},
                        {"target", static_cast<int>(rules::kOnlineTarget)},
                        {"pin", table.pin},
                        {"active", table.isActive},
                        {"private", table.pin != 0}};
  described.Put("players", Describe(table.seats, table.dealer));
  // Spectators are not numbered as seats, so passing the dealer here would mark one of them as
  // dealer.
  described.Put("spectators", Describe(table.spectators, kNoDealer));
  return described;
}

std::string ResultsText(const Results& results) {
  std::vector<std::string> rows;
  // One decimal is always written: points that begin 4 and -3.5 give a row that begins [4.0,-3.5.
  // No rounds give [].
  for (const auto& row : results) rows.push_back(fmt::format("[{:.1f}]", fmt::join(row, ",")));
  return fmt::format("[{}]", fmt::join(rows, ","));
}

std::string BidsText(const TrickRound& round) {
  net::Array bids;
  for (int seat = 0; seat < rules::kTrickSeats; ++seat) {
    const TrickRound::Hand& hand = round.HandOf(seat);
    // A seat that has not bid yet looks the same as one that bid 0.
    bids.emplace_back(net::Object{{"current", hand.tricks}, {"bet", hand.bid.value_or(0)}});
  }
  return net::Encode(net::Value(std::move(bids)));
}

}  // namespace varnock::server::trick
