/*
 * Turns the messages of Clash into structs. Player and Table are read from objects already
 * decoded, with defaults for absent keys, while ReadResults decodes the outcome of the match from
 * text. SeenBy then recasts those results, which know the players by id, as "you" and "opponent"
 * for the scoring on the board.
 */
#include "tablegames/clash/ClashConstant.h"

#include "foundation/util/ParseNumber.h"
#include "net/Wire.h"

namespace varnock::ClashConstant {
namespace {

// Accepts a number either as such or as text, so 7 and "7" both give 7. Text that is not a number
// throws BadData.
int NumberIn(const net::Value& value) {
  if (!value.IsString()) return value.AsInt();
  const std::optional<int> number = ParseNumber<int>(value.AsString());
  if (!number) throw net::BadData("not a number: " + value.AsString());
  return *number;
}

ClashWinner ReadColumn(const net::Object& column) {
  using Key = ClashWinnerkey;
  ClashWinner result;
  result.iWinner = NumberIn(column.Get(Key::Winner));
  for (const net::Entry& entry : column.GetObject(Key::details).Entries()) {
    const net::Object& detail = entry.value.AsObject();
    // Each entry's key is a player's id, so it too goes through NumberIn.
    result.dicDetails[NumberIn(entry.key)] = {detail.GetString(Key::hand),
                                              NumberIn(detail.Get(Key::value))};
  }
  return result;
}

}  // namespace

std::optional<std::vector<Card>> GetCards(const net::Object& object, std::string_view cardKey) {
  // None stands for an absent key, which differs from a list with no cards in it.
  if (!object.Has(cardKey)) return std::nullopt;
  return rules::ReadCardList(object.GetString(cardKey));
}

Player Player::parseSFSObject(const net::Object& object) {
  // The names cross over here: "lid" on the wire is our id, and "id" is our sid.
  return {.id = object.FindInt("lid").value_or(0),
          .sid = object.FindInt("id").value_or(0),
          .name = object.FindString("name").value_or(""),
          .avatarIndex = object.FindInt("avatarIndex").value_or(0),
          .pot = object.FindInt("pot").value_or(0),
          .cards = GetCards(object, "cards")};
}

Table Table::parseSFSObject(const net::Object& object) {
  Table table;
  table.id = object.FindInt("id").value_or(0);
  table.state = object.FindInt("state").value_or(0);
  table.cards = GetCards(object, "cards");
  if (!object.Has("players")) return table;
  for (const net::Value& player : object.GetArray("players")) {
    std::optional<Player>& slot = table.slots.emplace_back();
    // A null seat stays as an empty slot, so the later players keep their places.
    if (!player.IsNull()) slot = Player::parseSFSObject(player.AsObject());
  }
  return table;
}

// The pointer leads into `slots`, so it is good only while the table lives and that vector is
// unchanged.
const Player* Table::getPlayer(int iID) const {
  for (const std::optional<Player>& slot : slots) {
    if (slot && slot->id == iID) return &*slot;
  }
  return nullptr;
}

Results ReadResults(std::string_view text) {
  const net::Object columns = net::Decode(text);
  Results results;
  for (int column = 0; column < kColumns; ++column) {
    results[column] = ReadColumn(columns.GetObject(std::to_string(column)));
  }
  return results;
}

std::optional<Verdicts> SeenBy(const Results& results, const Player& you, int localId,
                               int remoteId) {
  Verdicts verdicts;
  for (const auto& [column, result] : results) {
    const auto& details = result.dicDetails;
    // Checked before at(), which would throw on an id that is not there.
    if (!details.contains(localId) || !details.contains(remoteId)) return std::nullopt;
    const ClashDetail &mine = details.at(localId), &theirs = details.at(remoteId);
    // If you.id is 7, a winner of 7 gives kYou, 9 gives kOpponent and -1 gives kTie. `localId`
    // must belong to that same player, or the hands and the winner would not agree.
    const WinnerData::Side winner = result.iWinner < 0         ? WinnerData::kTie
                                    : you.isMe(result.iWinner) ? WinnerData::kYou
                                                               : WinnerData::kOpponent;
    verdicts[column] = {winner, mine.hands, mine.value, theirs.hands, theirs.value};
  }
  return verdicts;
}

}  // namespace varnock::ClashConstant
