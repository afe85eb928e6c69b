#pragma once

#include "rules/TrickRules.h"

namespace varnock {

// The server's turns and deals pass downward through its seats.
constexpr int SeatBefore(int seat) { return (seat + rules::kTrickSeats - 1) % rules::kTrickSeats; }

// Online the views at 1 and 3 have changed places, and so have their slots. A view goes by its
// place on the screen to find its slot, so the card of `seat` is found by the view at this
// position.
constexpr int ExchangedPosition(int seat) {
  return (rules::kTrickSeats - seat) % rules::kTrickSeats;
}

}  // namespace varnock
