#pragma once

namespace varnock {

// The three-card table's betting limits, and the local player's state in the running turn.
struct Core {
  struct Current {
    int stake = 0;
    int bet = 0;
    int blind = -1;
    int chaal = 0;
    int pot = 0;
    bool lastPlayerSeen = false;
    int activePlayers = 0;
  };

  void reset() { *this = Core(); }
  void incrementBlind() { ++current.blind; }
  bool isAcceptableChaal(int val) const { return val <= chaalLimit; }

  int boot = 150;  // What every seat puts in at the deal.
  int bindLimit = 4;
  int chaalLimit = 19200;
  int potLimit = 50000;
  bool seen = false;
  bool lastPlayerSeen = false;
  bool packed = false;
  Current current{};
};

}  // namespace varnock
