/*
 * Reads reply objects into Player and Table records, and looks players up in them.
 * Table::parseSFSObject heads the path: it reads each seat through Player::parseSFSObject, single
 * numbers through IntOf, stake maps through GetBetMap and cards through GetCards. A number, name
 * or flag that is not found takes a default, while a stake map that is not an object throws and
 * abandons the whole record. The lookups return pointers into the table's own slots, so a result
 * must not outlive the table or a change to that vector.
 */
#include "tablegames/war/WarConstant.h"

#include "foundation/json/JsonValue.h"

namespace varnock::WarConstant {
namespace {

// A field that is not found reads as 0, so callers cannot tell it from a real 0.
int IntOf(const net::Object& object, std::string_view key) {
  return object.FindInt(key).value_or(0);
}

// The map arrives as JSON text inside a string field, not as a nested object, hence the second
// parse.
BetMap GetBetMap(const net::Object& object, std::string_view key) {
  const JsonObjectPtr entries = JsonValue::Parse(object.GetString(key)).AsObject();
  if (!entries) throw net::BadData(std::string(key) + " does not hold an object");
  BetMap bets;
  for (const auto& [prop, amount] : *entries) bets[prop] = amount.ToInt();
  return bets;
}

}  // namespace

// A negative amount counts as no stake: {"red": -5} gives 0 for "red", as an empty map does.
int StakeOn(const BetMap& bets, const std::string& prop) {
  const auto found = bets.find(prop);
  return found == bets.end() || found->second < 0 ? 0 : found->second;
}

std::vector<Card> GetCards(const net::Object& object, std::string_view cardKey) {
  return rules::ReadCardList(object.GetString(cardKey));
}

Player Player::parseSFSObject(const net::Object& object) {
  Player player;
  player.id = IntOf(object, "lid");
  player.sid = IntOf(object, "id");
  player.name = object.FindString("name").value_or("");
  player.avatarIndex = IntOf(object, "avatarIndex");
  player.pot = IntOf(object, "pot");
  player.prize = IntOf(object, "prize");
  player.leader = object.FindBool("leader").value_or(false);
  player.bets = GetBetMap(object, "bets");
  return player;
}

Table Table::parseSFSObject(const net::Object& object) {
  Table table;
  if (const net::Array* players = object.FindArray("players")) {
    for (const net::Value& player : *players) {
      table.slots.push_back(Player::parseSFSObject(player.AsObject()));
    }
  }
  table.id = IntOf(object, "id");
  table.state = IntOf(object, "state");
  table.next = IntOf(object, "next");
  table.pin = IntOf(object, "pin");
  table.redAvatar = IntOf(object, "redAvatar");
  table.blueAvatar = IntOf(object, "blueAvatar");
  table.minBet = IntOf(object, "minBet");
  table.maxBet = IntOf(object, "maxBet");
  table.redCards = GetCards(object, "redCards");
  table.blackCards = GetCards(object, "blackCards");
  table.bets = GetBetMap(object, "bets");
  table.results = GetBetMap(object, "results");
  return table;
}

const Player* Table::getPlayer(int iID) const {
  for (const Player& player : slots) {
    if (player.id == iID) return &player;
  }
  return nullptr;
}

// A leader with no stake on `opt` is passed over; the first match in slot order wins.
const Player* Table::getLeader(const std::string& opt) const {
  for (const Player& player : slots) {
    if (player.leader && StakeOn(player.bets, opt) > 0) return &player;
  }
  return nullptr;
}

}  // namespace varnock::WarConstant
