#pragma once

#include <optional>
#include <span>
#include <string>

namespace varnock::fuzz {

// What each player of War bets on a round.
constexpr int kWarBet = 100;

// What the server has told a player of War or Clash about its chips.
struct Told {
  struct Match {
    int table;
    // The table as its start was shown, which is the same text for every player of that match.
    // A table goes on to its next match under the same id.
    std::string start;
    int chipsBefore;
    int stake = 0;
    bool isBooked = false;
  };

  // As last told.
  int chips = 0;
  std::optional<Match> match;
  // A bet has gone out that the server has not confirmed.
  bool isInDoubt = false;
};

// Throws unless the chips that a restarted server tells the players are those it told them last
// before it died (`lastTold`, one each), but for an open match; that is booked for all its players
// or for none.
void CheckBooks(std::span<const Told> players, std::span<const int> lastTold, bool isWar);

}  // namespace varnock::fuzz
