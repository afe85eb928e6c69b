/*
 * Checks how a table is turned so that the local player sits at seat zero, and how it is read from
 * the server's object. Turning moves the players and the dealer and stores the number of turns;
 * the per-seat lists that arrive later are turned by that stored number. adjustPositioning
 * therefore has to run before the list functions.
 */
#include "core/room/Table.h"

#include <gmock/gmock.h>

#include "foundation/util/Lists.h"
#include "net/Wire.h"
#include "support/Cards.h"

namespace varnock::test {
namespace {

using Constant::Player;
using Constant::Table;
using testing::ElementsAre;

// Seats A to D have the local ids 10 to 13.
Table FourSeats(int dealer) {
  Table table{.dealer = dealer};
  for (int seat = 0; seat < 4; ++seat) {
    // The two kinds of id lie in separate ranges, so a match shows which one was compared.
    table.players.push_back(
        {.id = 10 + seat, .sid = 20 + seat, .name = {static_cast<char>('A' + seat)}});
  }
  return table;
}

TEST(Table, TurnsUntilTheLocalPlayerHasSeatZero) {
  const struct {
    int localId, dealer;
    const char* seats;
    // Player 12 sits at seat 2, so the table turns twice, and dealer 1 moves to (1 - 2 + 4) % 4 =
    // 3. An unknown id turns nothing, and a dealer of -1 stays -1.
    int turns, turnedDealer;
  } cases[] = {{12, 1, "CDAB", 2, 3},
               {10, 1, "ABCD", 0, 1},
               {13, 3, "DABC", 3, 0},
               {99, 2, "ABCD", 0, 2},
               {11, -1, "BCDA", 1, -1}};
  for (const auto& [localId, dealer, seats, turns, turnedDealer] : cases) {
    Table table = FourSeats(dealer);
    table.adjustPositioning(localId);
    std::string order;
    for (const Player& player : table.players) {
      order += player.name;
      // The host is the player who had the first seat before the turn, wherever that player sits
      // now.
      EXPECT_EQ(player.isHost, player.name == "A");
    }
    EXPECT_EQ(order, seats);
    EXPECT_EQ(table.turns, turns) << seats;
    EXPECT_EQ(table.dealer, turnedDealer) << seats;
  }
}

TEST(Table, ListsPerSeatTurnWithTheSeats) {
  Table table = FourSeats(0);
  // Player 13 is at seat 3, so each list moves three places: 1 2 3 4 becomes 4 1 2 3.
  table.adjustPositioning(13);
  EXPECT_THAT(table.adjustResultsPositioning({{1, 2, 3, 4}, {5, 6, 7, 8}}),
              ElementsAre(ElementsAre(4, 1, 2, 3), ElementsAre(8, 5, 6, 7)));
  EXPECT_EQ(table.adjustCallbetsPositioning(Cards("H2 H3 H4 H5")), Cards("H5 H2 H3 H4"));
  const auto bids = table.adjustCallbetsPositioning_1({{0, 1}, {0, 2}, {0, 3}, {0, 4}});
  EXPECT_THAT(Util::Select(bids, &Constant::CallBet::bet), ElementsAre(4, 1, 2, 3));
}

TEST(Table, EmptyAndShortListsTurnWithoutFailing) {
  Table table;
  table.adjustPositioning(10);
  // Three turns of a list of two come to 3 % 2 = 1, which gives 2 1; an empty list must not be
  // divided by its size.
  table.turns = 3;
  EXPECT_THAT(table.adjustResultsPositioning({{}, {1, 2}}),
              ElementsAre(ElementsAre(), ElementsAre(2, 1)));
  EXPECT_TRUE(table.adjustCallbetsPositioning({}).empty());
  EXPECT_TRUE(table.adjustCallbetsPositioning_1({}).empty());
}

TEST(Table, FindsAPlayerByEitherId) {
  const Table table = FourSeats(0);
  EXPECT_EQ(table.getPlayerPos({.id = 12}), 2);
  // Seat 1 matches by sid and seat 3 by id, and the result is seat 1. An unknown player gives 0,
  // the same as the first seat.
  EXPECT_EQ(table.getPlayerPos({.id = 13, .sid = 21}), 1);
  EXPECT_EQ(table.getPlayerPos({.id = 99, .sid = 99}), 0);
  EXPECT_FALSE(table.getPlayerById(99));
}

TEST(Table, ParsesTheServersObject) {
  const Table table = Table::parseSFSObject(net::Decode(R"({
    "id":7, "round":2, "dealer":1, "roundsLimit":5, "target":10, "pin":1234, "private":true,
    "players":[{"lid":5, "id":17, "username":"Asha", "avatar":3, "isActive":true,
                "cards":"[{\"path\":\"p\",\"type\":\"S\",\"value\":\"12\"}]"},
               {"lid":6, "isBot":true, "photo":"https://a.example/b"}]})"));

  using testing::_;
  using testing::FieldsAre;
  // FieldsAre needs every field in declaration order, so adding or moving a field in the struct
  // means changing these lists too.
  EXPECT_THAT(table, FieldsAre(7, 2, 1, 5, 10, 1234, _, testing::IsEmpty(), false, true, 0));
  // The cards arrive as JSON text inside a string, and the value "12" is text that becomes a
  // number.
  const std::vector<Card> hand{{"p", "S", 12}};
  EXPECT_THAT(table.players, ElementsAre(FieldsAre(5, 17, "Asha", std::nullopt, 3, false, true,
                                                   false, hand, false, false),
                                         FieldsAre(6, 0, "", "https://a.example/b", 0, true, false,
                                                   false, std::nullopt, false, false)));
  // Asha, with the local id 5, is left out of the count, and the other player is a bot.
  EXPECT_TRUE(table.hasOnlyBots(5));

  EXPECT_THROW(Table::parseSFSObject(net::Decode(R"({"players":[3]})")), net::BadData);
  EXPECT_THROW(Constant::GetCards({{"cards", "S12"}}, "cards"), rules::BadCardText);
}

}  // namespace
}  // namespace varnock::test
