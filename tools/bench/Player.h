#pragma once

#include "drive/Driver.h"

namespace varnock::bench {

// Plays as someone who knows the game and does not dawdle: the hinted bid, the first card that may
// be played, and on through the score boards.
class QuickPlayer {
 public:
  explicit QuickPlayer(Driver& driver) : driver_(driver) {}

  // From the splash to the home screen's buttons, through the first-run popups if they come.
  void GoHome();
  // From the home screen to the final ranks of a game against the computer.
  void PlayGame();
  // Until the first score board of the round.
  void PlayRound();
  // From the trick game's table, through its menu.
  void LeaveTable();

 private:
  // Does what the table asks for now; tells whether the game is over.
  bool Act();

  Driver& driver_;
};

}  // namespace varnock::bench
