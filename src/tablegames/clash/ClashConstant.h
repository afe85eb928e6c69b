#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/Object.h"
#include "rules/Card.h"

// What crosses the wire in Clash. The readers throw on a value of the wrong shape; a key that is
// merely absent leaves its part empty.
namespace varnock::ClashConstant {

namespace IN_GAME_COMMANDS {
enum SEND { READY = 600, PLAY_TURN };
enum HANDLE {
  ON_PLAYER_FORCE_ROOM_DISCONNECTION = 799,
  ON_PLAYER_JOINED,
  ON_PLAYER_LEFT,
  ON_MATCH_START,
  ON_PLAYER_TURN_START,
  ON_PLAYER_TURN_ENDED,
  ON_MATCH_END,
};
}  // namespace IN_GAME_COMMANDS

inline constexpr int kColumns = 3;
// On each side. Slots c and c + 3 lie in column c.
inline constexpr int kSlots = 2 * kColumns;
inline constexpr int kHandSize = 4;

std::optional<std::vector<Card>> GetCards(const net::Object& object, std::string_view cardKey);

struct Player {
  int id = 0;   // The "lid" that the player's own client drew.
  int sid = 0;  // The server's number.
  std::string name{};
  int avatarIndex = 0;
  int pot = 0;
  std::optional<std::vector<Card>> cards = std::vector<Card>();
  int score = 0;
  // The card just placed, and its slot.
  std::optional<Card> card{};
  int index = 0;

  static Player parseSFSObject(const net::Object& object);
  bool isMe(int lid) const { return lid == id; }
};

struct Table {
  int id = 0;
  int state = 0;
  std::vector<std::optional<Player>> slots;
  // The centre cards, from the left.
  std::optional<std::vector<Card>> cards = std::vector<Card>();

  static Table parseSFSObject(const net::Object& object);
  const Player* getPlayer(int iID) const;
};

struct ClashDetail {
  std::string hands;
  int value = 0;
};

// One column's result, with the players known by their "lid".
struct ClashWinner {
  int iWinner = 0;  // Negative for a tie.
  std::map<int, ClashDetail> dicDetails;
};

struct ClashWinnerkey {
  static constexpr char Winner[] = "winner", details[] = "details", hand[] = "hand",
                        value[] = "value";
};

// One column's result from the local player's side: 1 is that player, and 0 the opponent.
struct WinnerData {
  enum Side { kTie = -1, kOpponent, kYou };

  Side winner = kTie;
  std::string hand1;
  int value1 = 0;
  std::string hand0;
  int value0 = 0;
};

// By column.
using Results = std::map<int, ClashWinner>;
using Verdicts = std::map<int, WinnerData>;

Results ReadResults(std::string_view text);
// None when a column lacks the hand of either player.
std::optional<Verdicts> SeenBy(const Results& results, const Player& you, int localId,
                               int remoteId);

}  // namespace varnock::ClashConstant
