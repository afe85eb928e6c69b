#pragma once

#include "engine/Math.h"

// Where the local player's cards stand, on a table `width` wide.
namespace varnock {

struct FanPlace {
  Vec2 position;
  float angle = 0;
  int depth = 0;
};

// In a hand of `count` cards, counted from the left.
FanPlace PlaceInFan(int index, int count, float width);
// While the hand is being dealt: a place of the full fan, above the cards that go to the others.
FanPlace PlaceInDeal(int index, float width);

}  // namespace varnock
