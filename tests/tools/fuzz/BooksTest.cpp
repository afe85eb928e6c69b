/*
 * Tests CheckBooks, which compares players' chips after a restart with what they were told and
 * with the matches they had open. Each case lists players by hand, and Fault turns the check's
 * exception into a string, so that a sound state reads as "".
 */
#include "fuzz/Books.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace varnock::fuzz {
namespace {

// As a Clash table starts two matches in a row, and a War table a round.
const std::string kFirst = R"({"id":1,"state":2,"cards":"H2 S9 DK"})";
// Has the same id and state as kFirst, so only the cards tell the two matches apart.
const std::string kNext = R"({"id":1,"state":2,"cards":"C4 C5 HQ"})";
const std::string kRound = R"({"id":1,"state":1,"next":15000})";

// Holds the chips the player was last told of, those he has after the restart, and his open match,
// if there is one.
struct Player {
  int lastTold;
  int now;
  std::optional<Told::Match> match;
};

Told::Match Open(const std::string& start, int chipsBefore, bool isBooked = false) {
  return {1, start, chipsBefore, kWarBet, isBooked};
}

// What the check says of these players after a restart: "" when it finds them sound.
std::string Fault(const std::vector<Player>& players, bool isWar) {
  std::vector<Told> told;
  std::vector<int> lastTold;
  for (const Player& player : players) {
    told.push_back({.chips = player.now, .match = player.match});
    lastTold.push_back(player.lastTold);
  }
  try {
    // Both lists are in the order of the players, so an index means the same player in each.
    CheckBooks(told, lastTold, isWar);
    return "";
  } catch (const std::runtime_error& error) {
    return error.what();
  }
}

TEST(CheckBooks, PairsTheGainsOfOneMatchAndCatchesAHalfBooking) {
  const struct {
    const char* story;
    std::vector<Player> players;
    bool isHalfBooked;
  } cases[] = {
      {"the first match booked, and the next begun for one of its players only",
       {{21000, 21000, Open(kNext, 21000)}, {19000, 19000, Open(kFirst, 20000, true)}},
       false},
      {"booked for both, and told to one",
       {{21000, 21000, Open(kFirst, 20000, true)}, {20000, 19000, Open(kFirst, 20000)}},
       false},
      {"booked for neither",
       {{20000, 20000, Open(kFirst, 20000)}, {20000, 20000, Open(kFirst, 20000)}},
       false},
      {"booked for one only",
       {{20000, 21000, Open(kFirst, 20000)}, {20000, 20000, Open(kFirst, 20000)}},
       true},
      {"booked for one only, and told to it",
       {{21000, 21000, Open(kFirst, 20000, true)}, {20000, 20000, Open(kFirst, 20000)}},
       true},
      {"the next match half booked, begun for both",
       {{21000, 21000, Open(kNext, 21000)}, {19000, 19500, Open(kNext, 19000)}},
       true},
  };
  // A gain is the chips now less those before the match. Booked for both gives +1000 and -1000,
  // which cancel; booked for one gives +1000 and 0, a fault even if he was told. In the first
  // story the loser's -1000 has no partner, as the other player is already in the next match, and
  // that must pass.
  for (const auto& [story, players, isHalfBooked] : cases) {
    const std::string fault = Fault(players, false);
    if (isHalfBooked) {
      EXPECT_NE(fault.find("a match is half booked"), std::string::npos) << story << ": " << fault;
    } else {
      EXPECT_EQ(fault, "") << story;
    }
  }
}

TEST(CheckBooks, CatchesAWarRoundBookedOtherwiseForOne) {
  const auto round = Open(kRound, 20000);
  // In War both players may gain alike, so +100 and +100 is sound where a Clash match would need
  // opposite gains.
  EXPECT_EQ(Fault({{20000, 20100, round}, {20000, 20100, round}}, true), "");
  EXPECT_NE(Fault({{20000, 20100, round}, {20000, 20000, round}}, true).find("half booked"),
            std::string::npos);
}

}  // namespace
}  // namespace varnock::fuzz
