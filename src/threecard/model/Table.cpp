/*
 * Reads the server's table object and answers questions about it: who sits where, who is in play,
 * and who comes before or after the player on turn. An id that nobody has gives position -1, which
 * PlayerAt turns into null, so the questions about one player answer false for somebody who is not
 * seated. The neighbours come from NearestInPlay, which walks the seats from playerTurn.
 */
#include "threecard/model/Table.h"

#include <algorithm>

#include "foundation/util/Lists.h"

namespace varnock {
namespace {

using Slot = std::optional<Player>;

constexpr int kLastSeat = kThreeCardSeats - 1;
// More than two rounds of the five seats, so each is examined, and the walk still ends when nobody
// is in play.
constexpr int kLongestSearch = 12;
constexpr int kFewestForSideShow = 3;

// Both steps wrap: above 4 comes 0, and below 0 comes 4. A negative turn also lands on an end, so
// the upward walk then begins at 0 and the downward one at 4.
int SeatAbove(int seat) { return seat < 0 || seat >= kLastSeat ? 0 : seat + 1; }
int SeatBelow(int seat) { return seat <= 0 || seat > kLastSeat ? kLastSeat : seat - 1; }

// Steps before it looks, so the player on turn is found only when nobody else is in play. With
// nobody at all in play it returns the seat where the twelve steps end: upward from 0, that is
// seat 2.
int NearestInPlay(const Table& table, int (*step)(int)) {
  int seat = table.playerTurn;
  for (int examined = 0; examined < kLongestSearch; ++examined) {
    seat = step(seat);
    const Player* player = table.PlayerAt(seat);
    if (player && player->IsInPlay()) break;
  }
  return seat;
}

}  // namespace

// The key "lid" fills id, and the key "id" fills sid. getMyPosition searches by the first and
// getMyPositionBySId by the second. Unreadable cards are not caught here, so one bad player fails
// the whole table.
Player Player::parseSFSObject(const net::Object& object) {
  return {.id = object.FindInt("lid").value_or(0),
          .sid = object.FindInt("id").value_or(0),
          .name = object.FindString("name").value_or(""),
          .avatar = object.FindInt("avatar").value_or(0),
          .pot = object.FindInt("pot").value_or(0),
          .isDealer = object.FindBool("isDealer").value_or(false),
          .isSpectator = object.FindBool("isSpectator").value_or(false),
          .isWinner = object.FindBool("isWinner").value_or(false),
          .seen = object.FindBool("hasSeen").value_or(false),
          .packed = object.FindBool("hasPacked").value_or(false),
          .cards = rules::ReadCardList(object.GetString("cards"))};
}

Table Table::parseSFSObject(const net::Object& object) {
  Table table;
  for (const net::Value& seat : object.GetArray("players")) {
    // The slot is added before the test for null, so that an empty seat keeps its place and an
    // index in slots remains a server seat.
    table.slots.emplace_back();
    if (!seat.IsNull()) table.slots.back() = Player::parseSFSObject(seat.AsObject());
  }
  table.id = object.FindInt("id").value_or(0);
  table.pin = object.FindInt("pin").value_or(0);
  table.pot = object.FindInt("pot").value_or(0);
  table.bet = object.FindInt("bet").value_or(0);
  table.blind = object.FindInt("blind").value_or(0);
  table.stake = object.FindInt("stake").value_or(0);
  table.playerTurn = object.FindInt("playerTurn").value_or(0);
  table.dealer = object.FindInt("dealer").value_or(0);
  table.isActive = object.FindBool("isActive").value_or(false);
  table.isPrivate = object.FindBool("isPrivate").value_or(false);
  table.isDealing = object.FindBool("isDealing").value_or(false);
  table.sideShowInProgress = object.FindBool("sideShowOngoing").value_or(false);
  return table;
}

// The pointer leads into slots, so it must not outlive the table or a change to that list.
const Player* Table::PlayerAt(int pos) const {
  if (pos < 0 || pos >= std::ssize(slots)) return nullptr;
  const Slot& slot = slots[pos];
  return slot ? &*slot : nullptr;
}

int Table::getMyPosition(int lid) const {
  return Util::IndexOf(slots, [lid](const Slot& slot) { return slot && slot->id == lid; });
}

int Table::getMyPositionBySId(int sid) const {
  return Util::IndexOf(slots, [sid](const Slot& slot) { return slot && slot->sid == sid; });
}

bool Table::hasPlayerSeenCards(int lid) const {
  const Player* player = getMyPlayer(lid);
  return player && player->seen;
}

bool Table::playerPacked(int lid) const {
  const Player* player = getMyPlayer(lid);
  return player && player->packed;
}

int Table::countPlayers() const {
  return static_cast<int>(
      std::count_if(slots.begin(), slots.end(), [](const Slot& slot) { return slot.has_value(); }));
}

int Table::countActivePlayers() const {
  return static_cast<int>(std::count_if(slots.begin(), slots.end(),
                                        [](const Slot& slot) { return slot && slot->IsInPlay(); }));
}

int Table::getAvailableSlot() const {
  return std::max(Util::IndexOf(slots, [](const Slot& slot) { return !slot; }), 0);
}

// The turn runs downward, so the previous player sits above: with the turn at 2 and everyone in
// play, the last player is at 3 and the next at 1.
int Table::getLastPlayerPosition() const { return NearestInPlay(*this, SeatAbove); }

int Table::getNextPlayerPosition() const { return NearestInPlay(*this, SeatBelow); }

bool Table::didLastPlayerSeenCards() const {
  // The position can name an empty seat when nobody is in play, hence the test for null.
  const Player* player = PlayerAt(getLastPlayerPosition());
  return player && player->seen;
}

bool Table::isSideShowRequestAvailable() const {
  return countActivePlayers() >= kFewestForSideShow && didLastPlayerSeenCards();
}

}  // namespace varnock
