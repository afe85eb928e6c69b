#pragma once

#include <map>

#include "threecard/model/Table.h"

// Who sits where on the screen. A display seat is a server seat turned so that the local player,
// once seated, has seat 0.
namespace varnock {

struct StartGame {
  // One taken seat.
  struct Players {
    enum Status { kBlind, kSeen, kPacked };

    static Players Of(const Player& player, int pos, int localId);

    int pId = 0;
    int pos = 0;  // The server seat.
    bool isMe = false;
    bool isDealer = false;
    std::string name{};
    int avatarIndex = 0;
    int pot = 0;
    int status = kBlind;
    bool isSpectator = false;
    std::vector<Card> cards{};
  };

  static StartGame OfTable(const Table& table, int localId);
  // From the "tableState" with which the server answers a player's announcement.
  static StartGame OfTableState(const net::Object& tableState, int localId);

  int dealer = 0;
  std::vector<Players> players{};
};

using SlotMap = std::map<int, std::optional<StartGame::Players>>;

namespace Constant {

// The local player's server seat, or -1 for a spectator.
inline int myPos = -1;
// By display seat.
inline SlotMap slots;
inline bool cardsDealEnded = false;
// Empties the table as a new process has it. For tests, which run many games in one.
void ForgetSlots();

}  // namespace Constant

inline bool IsTableSeat(int seat) { return seat >= 0 && seat < kThreeCardSeats; }
// Throws for a seat that the table does not have.
int DisplaySeat(int serverSeat);
// The name of the seat's object.
inline std::string SeatName(int displaySeat) { return "player" + std::to_string(displaySeat); }

}  // namespace varnock
