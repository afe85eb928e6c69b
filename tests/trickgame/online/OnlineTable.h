#pragma once

#include <map>

#include "support/ServerRig.h"
#include "trickgame/TrickTable.h"

namespace varnock::test {

// The real game at an online table. While it plays, all that it shows is compared with what the
// server has told it. A "place" is on the screen: 0 bottom, 1 left, 2 top and 3 right.
class OnlineTable : public TrickTableTest {
 protected:
  // Signs in at the server of `rig`, whose peers are the other players.
  void LaunchAtRig();
  void SignInForTable();

  // Each opens the game scene as the home screen does.
  void PlayOnline();
  void Host();
  void JoinFriend(const std::string& tableId);

  // Plays on until a further reply with this action has been handled, and returns it.
  net::Object PlayTo(int action);
  void PlayFor(Seconds length);
  // Through the last round's board, which is left showing.
  void PlayToGameOver();
  void ExitThroughMenu();
  void ExpectHome(const std::optional<std::string>& reason);

  int Lid() const { return lid_; }
  static std::string AtSeat(int place, const std::string& name);
  // Empty when the slot is.
  static std::string CardAt(int place);
  static std::vector<Card> FannedCards();

  ServerRig rig;
  // Whether the player bids and plays, or leaves it all to the server.
  bool taps = true;

 private:
  void Enter(const char* roundType, bool isHost, bool isInvited);
  // Runs a frame, and returns the replies that it handled.
  std::vector<net::Object> PlayFrame();
  void Check(const net::Object& reply);
  void CheckSeats(const net::Object& reply) const;
  void CheckBoard(const net::Object& reply) const;
  int PlaceOf(const net::Object& reply, const net::Object& player) const;

  int lid_ = 0;
  size_t linesRead_ = 0;
  // From a deal on; a spectator and a player who has come back have missed it.
  bool wasDealt_ = false;
  // Each seat's bid and tricks, from a deal on or as the server told on joining.
  bool countsKnown_ = false;
  std::vector<Card> hand_;
  // By place.
  std::map<int, std::string> trick_;
  std::map<int, int> bids_, tricksWon_;
  std::optional<net::Object> uncheckedResults_;
};

}  // namespace varnock::test
