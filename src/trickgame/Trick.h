#pragma once

#include <vector>

#include "engine/Ref.h"
#include "rules/Card.h"

namespace varnock {

class VN_Player;

// The cards on the table in the order they were played, and who played each.
class Trick {
 public:
  // A seat that has played already keeps its place, with the new card.
  void Put(Ref<VN_Player> seat, const Card& card);
  void Clear() { *this = {}; }

  const std::vector<Card>& Cards() const { return cards_; }
  // Throws while no card has been played.
  Ref<VN_Player> Winner() const;

 private:
  std::vector<Ref<VN_Player>> seats_;
  std::vector<Card> cards_;
};

}  // namespace varnock
