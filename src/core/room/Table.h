#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/Object.h"
#include "rules/Card.h"

// The online table of the trick-taking game, as the server describes it. In parsing, a missing key
// gives its type's empty value, and a value of the wrong type throws.
namespace varnock::Constant {

// The cards in the text under `cardKey`; none without that key.
std::optional<std::vector<Card>> GetCards(const net::Object& obj, std::string_view cardKey);

struct Player {
  static Player parseSFSObject(const net::Object& obj);

  bool isMe(int lid) const { return lid == id; }

  int id = 0;   // Drawn by the player's own game, which knows itself by it.
  int sid = 0;  // Given by the server.
  std::string name{};
  std::optional<std::string> imageUrl{};
  int avatar = 0;
  bool isBot = false;
  bool isActive = false;
  bool isDealer = false;
  std::optional<std::vector<Card>> cards = std::vector<Card>();
  bool isSpectator = false;
  bool isHost = false;
};

struct CallBet {
  int current = 0;
  int bet = 0;
};

struct Table {
  static Table parseSFSObject(const net::Object& obj);

  std::optional<Player> getPlayerById(int iID) const;
  // -1 when nobody has that id.
  int getPlayerPosById(int iID) const;
  // By either of the player's ids.
  std::optional<int> FindSeat(const Player& plr) const;
  int getPlayerPos(const Player& plr) const { return FindSeat(plr).value_or(0); }
  bool hasOnlyBots(int lid) const;

  // Marks the server's first player as the host, and turns the seats until the local player has
  // seat 0. A spectator sees the server's order.
  void adjustPositioning(int localID);

  // These turn a list that has one entry per seat, in the server's order, as the seats were turned.
  std::vector<std::vector<float>> adjustResultsPositioning(
      std::vector<std::vector<float>> results) const;
  std::vector<CallBet> adjustCallbetsPositioning_1(std::vector<CallBet> bids) const;
  std::vector<Card> adjustCallbetsPositioning(std::vector<Card> cards) const;

  int id = 0;
  int round = 0;
  int dealer = -1;
  int roundsLimit = 0;
  int target = 0;
  int pin = 0;
  std::vector<Player> players{};
  std::vector<Player> spectators{};
  bool isActive = false;
  bool isPrivate = false;
  int turns = 0;  // How many places the seats were turned left.
};

// The state of the round under way.
struct Model {
  int round = 1;
  int dealer = 0;
  int currentPlayerTurn = 0;
  int counter = 13;  // Tricks left.
  int turn = 0;
  std::vector<Card> turnCards{};
  std::vector<Card> turnCardsViews{};
  std::optional<std::string> currentType{};  // The suit led.
  std::vector<CallBet> callBets{};
};

}  // namespace varnock::Constant
