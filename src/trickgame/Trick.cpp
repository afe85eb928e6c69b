/*
 * Keeps players and cards in two parallel lists, so the winning card's position in cards_ also
 * finds its player in seats_.
 */
#include "trickgame/Trick.h"

#include <algorithm>

#include "rules/TrickRules.h"

namespace varnock {

void Trick::Put(Ref<VN_Player> seat, const Card& card) {
  if (const auto known = std::ranges::find(seats_, seat); known != seats_.end()) {
    cards_.at(known - seats_.begin()) = card;
    return;
  }
  seats_.push_back(seat);
  cards_.push_back(card);
}

Ref<VN_Player> Trick::Winner() const { return seats_.at(rules::TrickWinner(cards_)); }

}  // namespace varnock
