#pragma once

#include "server/Table.h"
#include "server/trick/TrickRound.h"

namespace varnock::server::trick {

// Commands.
inline constexpr int kBid = 601;
inline constexpr int kPlayCard = 602;
inline constexpr int kStartNow = 804;
inline constexpr int kAnimate = 805;

// Actions.
inline constexpr int kGameStarted = 802;
inline constexpr int kDealerChosen = 803;
inline constexpr int kBidMade = 804;
inline constexpr int kRoundStarted = 805;
inline constexpr int kTurnStarted = 806;
inline constexpr int kCardPlayed = 807;
inline constexpr int kTrickWon = 808;
inline constexpr int kRoundEnded = 809;
inline constexpr int kAnimation = 811;

inline constexpr int kNoDealer = -1;

// Someone at a trick table, as the others see them.
struct Player {
  enum class Kind { Present, Absent, Computer, Spectator };

  Guest guest;
  // The "id" on the wire, which stays with the seat when a computer player takes over.
  int id = 0;
  Kind kind = Kind::Present;
};

// Everything about a table that every reply tells. It holds no card.
struct TableState {
  int id = 0;
  int round = 0;
  int dealer = kNoDealer;
  int roundsLimit = 0;
  // 0 at a public table.
  int pin = 0;
  bool isActive = false;
  std::vector<Player> seats{};
  std::vector<Player> spectators{};
};

// Each round's points, by seat.
using Results = std::vector<std::array<float, rules::kTrickSeats>>;

net::Object Describe(const Player& player, bool isDealer = false);
net::Object Describe(const TableState& table);
std::string ResultsText(const Results& results);
std::string BidsText(const TrickRound& round);

}  // namespace varnock::server::trick
