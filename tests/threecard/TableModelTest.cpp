/*
 * Tests the table model without a scene: reading it from JSON, refusing malformed input, and
 * working out whose turn comes before and after. Seated builds small tables from a string with one
 * letter a seat, so that a case can be read at a glance.
 */
#include <gtest/gtest.h>

#include "net/Wire.h"
#include "support/Cards.h"
#include "threecard/model/Table.h"

namespace varnock::test {
namespace {

// A letter a seat: empty (-), blind, seen, packed or watching.
Table Seated(std::string_view seats, int turn) {
  Table table{.playerTurn = turn};
  for (const char state : seats) {
    table.slots.emplace_back();
    if (state == '-') continue;
    // The slot is added before the id is taken from the size, so ids start at 1: the player in
    // seat 4 has id 5. A blind player is one with no flag set.
    table.slots.back() = Player{.id = static_cast<int>(table.slots.size()),
                                .isSpectator = state == 'w',
                                .seen = state == 's',
                                .packed = state == 'p'};
  }
  return table;
}

TEST(ThreeCardModel, ReadsATableAndKeepsItsEmptySeatsInPlace) {
  const Table table = Table::parseSFSObject(net::Decode(R"({
      "id":9,"pin":1234,"pot":450,"bet":300,"blind":1,"stake":150,"playerTurn":2,"dealer":1,
      "isActive":true,"sideShowOngoing":true,"players":[null,
      {"lid":7,"id":70,"name":"Asha","avatar":3,"pot":900,"hasSeen":true,"isWinner":true,
       "cards":"[{\"path\":\"\",\"type\":\"S\",\"value\":\"14\"},{\"path\":\"\",\"type\":\"H\",\"value\":2}]"},
      {"lid":8,"id":80,"hasPacked":true,"cards":"[]"},null,null]})"));

  EXPECT_EQ(std::tie(table.id, table.pin, table.pot, table.bet, table.blind, table.stake),
            std::tuple(9, 1234, 450, 300, 1, 150));
  EXPECT_TRUE(table.isActive && table.isSideShowRequestInProgress() && !table.isDealing);
  // A position is looked up by "lid", while getMyPlayerBySId goes by "id"; the two numbers differ
  // here so that a mix-up would show.
  ASSERT_EQ(table.getMyPosition(7), 1);
  const Player& asha = *table.getMyPlayerBySId(70);
  EXPECT_EQ(std::tie(asha.name, asha.avatar, asha.pot), std::tuple("Asha", 3, 900));
  EXPECT_EQ(NamesOf(asha.cards), NamesOf(Cards("SA H2")));
  EXPECT_TRUE(table.hasPlayerSeenCards(7) && table.playerPacked(8) && table.isMyTurn(8));
  EXPECT_EQ(table.countPlayers(), 2);
  EXPECT_EQ(table.countActivePlayers(), 1);

  EXPECT_EQ(table.getMyPlayer(0), nullptr);
  EXPECT_FALSE(Seated("-----", -1).isMyTurn(5));
  EXPECT_EQ(Seated("bb-b-", 0).getAvailableSlot(), 2);
  // A full table answers 0 as well, so the result alone does not say that seat 0 is free.
  EXPECT_EQ(Seated("bbbbb", 0).getAvailableSlot(), 0);
}

TEST(ThreeCardModel, RefusesABrokenTable) {
  // The quoted pot is refused, although a card's value may be quoted, as the "14" above is.
  for (const char* text : {R"({"pot":1})", R"({"players":[3]})", R"({"players":[{"lid":1}]})",
                           R"({"players":[{"cards":"[7]"}]})", R"({"players":[],"pot":"1"})"}) {
    EXPECT_THROW(Table::parseSFSObject(net::Decode(text)), std::runtime_error) << text;
  }
}

TEST(ThreeCardModel, TheTurnRunsDownwardPastThoseOutOfPlay) {
  const struct {
    const char* seats;
    int turn, last, next;
    bool sideShow;
  } cases[] = {{"b-s--", 0, 2, 2, false},  {"sbbbb", 4, 0, 3, true},     {"bpsw-", 2, 0, 0, false},
               {"bbpsb", 1, 3, 0, true},   {"bsbbb", 1, 2, 0, false},    {"-----", 3, 0, 1, false},
               {"-b-b-", -1, 1, 3, false}, {"", 2147483647, 1, 3, false}};
  // The last player is sought upward from the turn and the next one downward, both wrapping
  // around. In "bpsw-" with turn 2, upward skips the watcher at 3 and the empty 4 to reach 0;
  // downward skips the packed 1 and also reaches 0. A side show needs a last player who has seen
  // his cards and more than two in play, which is why "b-s--" has none.
  for (const auto& each : cases) {
    const Table table = Seated(each.seats, each.turn);
    EXPECT_EQ(table.getLastPlayerPosition(), each.last) << each.seats;
    EXPECT_EQ(table.getNextPlayerPosition(), each.next) << each.seats;
    EXPECT_EQ(table.isSideShowRequestAvailable(), each.sideShow) << each.seats;
  }
}

}  // namespace
}  // namespace varnock::test
