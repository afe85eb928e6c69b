#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/Object.h"
#include "rules/Card.h"

// The three-card table as the server describes it. In parsing, a missing number, flag or name is
// empty; missing "players" or "cards", or a value of the wrong type, throws.
namespace varnock {

inline constexpr int kThreeCardSeats = 5;

struct Player {
  static Player parseSFSObject(const net::Object& object);

  bool isMe(int lid) const { return lid == id; }
  bool IsInPlay() const { return !isSpectator && !packed; }

  int id = 0;   // Drawn by the player's own game.
  int sid = 0;  // Given by the server.
  std::string name{};
  int avatar = 0;
  int pot = 0;  // The player's own chips.
  bool isDealer = false;
  bool isSpectator = false;
  bool isWinner = false;
  bool seen = false;
  bool packed = false;
  std::vector<Card> cards{};
};

// Positions are server seats, and -1 for nobody.
struct Table {
  static Table parseSFSObject(const net::Object& object);

  // Null for an empty seat, and for one that the table does not have.
  const Player* PlayerAt(int pos) const;

  int getPlayerPosition(const Player& player) const { return getMyPosition(player.id); }
  int getMyPosition(int lid) const;
  int getMyPositionBySId(int sid) const;
  const Player* getMyPlayer(int lid) const { return PlayerAt(getMyPosition(lid)); }
  const Player* getMyPlayerBySId(int sid) const { return PlayerAt(getMyPositionBySId(sid)); }

  bool isMyTurn(int lid) const { return playerTurn >= 0 && getMyPosition(lid) == playerTurn; }
  bool hasPlayerSeenCards(int lid) const;
  bool playerPacked(int lid) const;
  bool didPlayerJoined(int lid) const { return getMyPosition(lid) >= 0; }

  int countPlayers() const;
  int countActivePlayers() const;
  // 0 also when the table is full.
  int getAvailableSlot() const;

  // The turn runs downward through the seats. These skip whoever is not in play, and always name a
  // seat, even an empty one.
  int getLastPlayerPosition() const;
  int getNextPlayerPosition() const;

  bool didLastPlayerSeenCards() const;
  bool isSideShowRequestAvailable() const;
  bool isSideShowRequestInProgress() const { return sideShowInProgress; }

  int id = 0;
  bool isActive = false;
  bool isPrivate = false;
  bool isDealing = false;
  int playerTurn = 0;  // Negative when it is nobody's.
  std::vector<std::optional<Player>> slots{};
  int pot = 0;
  int pin = 0;
  int bet = 0;
  int blind = 0;
  int stake = 0;
  int dealer = 0;
  bool sideShowInProgress = false;
};

}  // namespace varnock
