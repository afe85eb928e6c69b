/*
 * Turns a parsed Table or a raw tableState object into the same list of taken seats, and maps
 * server seats to display seats. Empty seats are left out of the list, so a player's index in it
 * is not his seat; pos carries that. DisplaySeat relies on the shared Constant::myPos, so its
 * answers change once the local player is seated.
 */
#include "threecard/model/Slots.h"

#include <fmt/core.h>

namespace varnock {
namespace {

// Card text that cannot be read costs the player his cards, not the whole table state. Other
// errors pass through.
std::vector<Card> CardsOrNone(const net::Object& player) {
  try {
    return rules::ReadCardList(player.FindString("cards").value_or(""));
  } catch (const rules::BadCardText&) {
    return {};
  }
}

}  // namespace

StartGame::Players StartGame::Players::Of(const Player& player, int pos, int localId) {
  return {.pId = player.id,
          .pos = pos,
          .isMe = player.isMe(localId),
          .isDealer = player.isDealer,
          .name = player.name,
          .avatarIndex = player.avatar,
          .pot = player.pot,
          .isSpectator = player.isSpectator,
          .cards = player.cards};
}

StartGame StartGame::OfTable(const Table& table, int localId) {
  StartGame game{.dealer = table.dealer};
  for (int pos = 0; pos < std::ssize(table.slots); ++pos) {
    if (const Player* player = table.PlayerAt(pos))
      game.players.push_back(Players::Of(*player, pos, localId));
  }
  return game;
}

// The dealer is known here by comparing seats, not by a flag of the player's own as in
// Players::Of.
StartGame StartGame::OfTableState(const net::Object& tableState, int localId) {
  StartGame game{.dealer = tableState.FindInt("dealer").value_or(0)};
  const net::Array& seats = tableState.GetArray("players");
  for (int pos = 0; pos < std::ssize(seats); ++pos) {
    if (seats[pos].IsNull()) continue;
    const net::Object& player = seats[pos].AsObject();
    const int lid = player.FindInt("lid").value_or(0);
    game.players.push_back({.pId = lid,
                            .pos = pos,
                            .isMe = lid == localId,
                            .isDealer = pos == game.dealer,
                            .name = player.FindString("name").value_or(""),
                            .avatarIndex = player.FindInt("avatarIndex").value_or(0),
                            .pot = player.FindInt("pot").value_or(0),
                            .status = player.FindInt("status").value_or(Players::kBlind),
                            .isSpectator = player.FindBool("isSpectator").value_or(false),
                            .cards = CardsOrNone(player)});
  }
  return game;
}

int DisplaySeat(int serverSeat) {
  if (!IsTableSeat(serverSeat))
    throw std::out_of_range(fmt::format("the table has no seat {}", serverSeat));
  if (Constant::myPos < 0) return serverSeat;
  // With the local player at seat 3, seat 3 becomes 0, seat 4 becomes 1, and seat 1 becomes (1 - 3
  // + 5) % 5 = 3. Adding the seat count keeps the remainder from going negative.
  return (serverSeat - Constant::myPos + kThreeCardSeats) % kThreeCardSeats;
}

void Constant::ForgetSlots() {
  myPos = -1;
  slots.clear();
  cardsDealEnded = false;
}

}  // namespace varnock
