#pragma once

#include <map>
#include <string>
#include <vector>

#include "net/Object.h"
#include "rules/Card.h"

// War's codes, and the records that its replies carry. The readers throw on what they cannot read.
namespace varnock::WarConstant {

namespace IN_GAME_COMMANDS {

enum SEND { READY = 600, PLACE_BET, SHOWDOWN };

enum HANDLE {
  ON_PLAYER_FORCE_ROOM_DISCONNECTION = 799,
  ON_PLAYER_JOINED,
  ON_TABLE_STATE_CHANGED,
  ON_TABLE_CARD_REVEALED,
  ON_PLAYER_PLAYED_BET,
  ON_PLAYER_LEFT,
};

}  // namespace IN_GAME_COMMANDS

// The side that the player has chosen. On the wire a side is a bet property or a team.
enum class PLAYER_TYPE { NONE, RED, BLACK };

inline constexpr char kRedProp[] = "red";
inline constexpr char kBlackProp[] = "black";

enum Team { kRedTeam, kBlackTeam };
enum State { kNewMatch, kBetting, kBettingClosed, kDealing, kAwaitingReveal, kMatchEnd };

using BetMap = std::map<std::string, int>;

// 0 when nothing is staked on `prop`.
int StakeOn(const BetMap& bets, const std::string& prop);

struct Player {
  // The "lid" that the player's client drew.
  int id = 0;
  int sid = 0;
  std::string name;
  int avatarIndex = 0;
  int pot = 0;
  int prize = 0;
  bool leader = false;
  BetMap bets;

  static Player parseSFSObject(const net::Object& object);
  bool isMe(int lid) const { return lid == id; }
};

struct Table {
  int id = 0;
  int state = kNewMatch;
  int pin = 0;
  int redAvatar = 0, blueAvatar = 0;
  int minBet = 0, maxBet = 0;
  // Milliseconds until the next state.
  int next = 0;
  std::vector<Card> redCards, blackCards;
  BetMap bets;
  std::vector<Player> slots;
  // The winning "team" and its hand's "level".
  BetMap results;

  static Table parseSFSObject(const net::Object& object);
  // Null when there is none.
  const Player* getPlayer(int iID) const;
  const Player* getLeader(const std::string& opt) const;
};

std::vector<Card> GetCards(const net::Object& object, std::string_view cardKey);

}  // namespace varnock::WarConstant
