#pragma once

#include "threecard/seats/PlayerEntity.h"
#include "threecard/seats/PlayerOpponentEntity.h"

namespace varnock {

// The parts of the table that its seats reach out to.
struct SeatLinks {
  Ref<GameObject> chipPoint;
  Ref<GameObject> packPoint;
  Ref<GiftScreenScript> giftScreen;
};

// "player0", with its avatar at `at` and its hand to the right. The controls stand on `bottomHud`,
// whose origin is the middle of the screen's bottom edge.
Ref<PlayerEntity> BuildLocalSeat(Ref<GameObject> parent, Vec2 at, Ref<GameObject> bottomHud,
                                 const SeatLinks& links);

// "player1" to "player4", with the avatar at `at` and the hand towards the middle of the table.
Ref<PlayerOpponentEntity> BuildOpponentSeat(Ref<GameObject> parent, int displaySeat, Vec2 at,
                                            const SeatLinks& links);

}  // namespace varnock
