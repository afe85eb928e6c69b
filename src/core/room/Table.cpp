/*
 * Reads tables, players and cards from the server's objects, and turns the seating so that the
 * local player comes first. adjustPositioning finds the local seat and keeps it in turns. The
 * other adjust methods rotate lists in server order by that number, so they must be called after
 * it; while turns is 0 they give the list back unchanged.
 */
#include "core/room/Table.h"

#include <algorithm>

#include "foundation/util/Lists.h"

namespace varnock::Constant {
namespace {

constexpr int kLastSeat = 3;

template <class T>
std::vector<T> TurnedLeft(std::vector<T> list, int turns) {
  // One turn makes A B C D into B C D A. The remainder keeps the new start inside a shorter list,
  // so 3 turns of a list of 2 rotate it by 1. An empty list is skipped because the remainder would
  // divide by zero.
  if (!list.empty()) std::rotate(list.begin(), list.begin() + turns % std::ssize(list), list.end());
  return list;
}

std::vector<Player> ParsePlayers(const net::Object& table, std::string_view key) {
  const net::Array* players = table.FindArray(key);
  if (!players) return {};
  return Util::Select(
      *players, [](const net::Value& player) { return Player::parseSFSObject(player.AsObject()); });
}

}  // namespace

std::optional<std::vector<Card>> GetCards(const net::Object& obj, std::string_view cardKey) {
  const std::optional<std::string> text = obj.FindString(cardKey);
  if (!text) return std::nullopt;
  return rules::ReadCardList(*text);
}

Player Player::parseSFSObject(const net::Object& obj) {
  Player player;
  // The keys cross over here: "lid" fills id, and "id" fills sid.
  player.id = obj.FindInt("lid").value_or(0);
  player.sid = obj.FindInt("id").value_or(0);
  player.name = obj.FindString("username").value_or("");
  // Without the key this becomes nullopt, not the empty list that a new Player starts with.
  player.cards = GetCards(obj, "cards");
  player.avatar = obj.FindInt("avatar").value_or(0);
  player.imageUrl = obj.FindString("photo");
  player.isBot = obj.FindBool("isBot").value_or(false);
  player.isActive = obj.FindBool("isActive").value_or(false);
  player.isDealer = obj.FindBool("isDealer").value_or(false);
  player.isSpectator = obj.FindBool("isSpectator").value_or(false);
  return player;
}

Table Table::parseSFSObject(const net::Object& obj) {
  Table table;
  table.players = ParsePlayers(obj, "players");
  table.spectators = ParsePlayers(obj, "spectators");
  table.id = obj.FindInt("id").value_or(0);
  table.round = obj.FindInt("round").value_or(0);
  table.dealer = obj.FindInt("dealer").value_or(0);
  table.roundsLimit = obj.FindInt("roundsLimit").value_or(0);
  table.target = obj.FindInt("target").value_or(0);
  table.pin = obj.FindInt("pin").value_or(0);
  table.isActive = obj.FindBool("active").value_or(false);
  table.isPrivate = obj.FindBool("private").value_or(false);
  return table;
}

std::optional<Player> Table::getPlayerById(int iID) const {
  return Util::FirstOrDefault(players, [iID](const Player& player) { return player.id == iID; });
}

int Table::getPlayerPosById(int iID) const {
  return Util::IndexOf(players, [iID](const Player& player) { return player.id == iID; });
}

std::optional<int> Table::FindSeat(const Player& plr) const {
  const auto isSame = [&](const Player& player) {
    return player.id == plr.id || player.sid == plr.sid;
  };
  const int seat = Util::IndexOf(players, isSame);
  return seat < 0 ? std::nullopt : std::optional(seat);
}

// The local player is let through as well, so true means that no other human is seated.
bool Table::hasOnlyBots(int lid) const {
  return Util::All(players,
                   [lid](const Player& player) { return player.isBot || player.isMe(lid); });
}

void Table::adjustPositioning(int localID) {
  if (players.empty()) return;
  // Marked before the turn, so the flag moves along with the player.
  players.front().isHost = true;

  const int seat = getPlayerPosById(localID);
  // Covers both -1, not seated, and 0, already in place. Neither changes turns or dealer.
  if (seat <= 0) return;
  // The dealer is a seat number, so it steps back once per turn. With the local player at seat 2,
  // A B C D becomes C D A B; dealer 1, who is B, goes to 0 and then wraps to 3, where B now sits.
  turns = seat;
  players = TurnedLeft(std::move(players), turns);
  // A table that has no dealer yet keeps saying so.
  for (int turn = 0; turn < turns && dealer >= 0; ++turn)
    dealer = dealer == 0 ? kLastSeat : dealer - 1;
}

std::vector<std::vector<float>> Table::adjustResultsPositioning(
    std::vector<std::vector<float>> results) const {
  // Each inner list has one entry per seat and is turned by itself; the order of the outer list
  // stays.
  for (std::vector<float>& points : results) points = TurnedLeft(std::move(points), turns);
  return results;
}

std::vector<CallBet> Table::adjustCallbetsPositioning_1(std::vector<CallBet> bids) const {
  return TurnedLeft(std::move(bids), turns);
}

std::vector<Card> Table::adjustCallbetsPositioning(std::vector<Card> cards) const {
  return TurnedLeft(std::move(cards), turns);
}

}  // namespace varnock::Constant
