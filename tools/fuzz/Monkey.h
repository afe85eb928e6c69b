#pragma once

#include "fuzz/Game.h"

namespace varnock::fuzz {

// Does whatever a hand can do to the game.
class Monkey {
 public:
  Monkey(Game& game, Dice& dice) : game_(game), dice_(dice) {}

  // Does one thing, and says what it was.
  std::string Act();

  // A patient monkey keeps away from the ways out, and so sees a game to its end.
  bool isPatient = false;

 private:
  Game::Touchable Aim();
  Vec2 AnyPoint();
  std::string Drag();
  std::string Hold();
  std::string Type();
  std::string Wait();
  std::string LookAway();
  std::string DoSomethingRare();

  Game& game_;
  Dice& dice_;
};

}  // namespace varnock::fuzz
