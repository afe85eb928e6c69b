#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "rules/Card.h"

namespace varnock {

// The deck: shuffled for a game, and stacked for the tutorial.
class VN_CardEngine : public Component {
 public:
  // In dealing order.
  std::vector<Card> listCards;
  // One for each seat, and exactly one of them a spade.
  std::vector<Card> listDealerCards;

  void InitCards();
  void GeneratingDealerCards();
  void SetDealerCards(std::vector<Card> cards) { listDealerCards = std::move(cards); }
  // The seat whose dealer card is the spade.
  int SeatOfSpade() const;

 private:
  void Start() override { InitCards(); }
};

// The cards that a seat plays in the tutorial, in order. Empty until a tutorial has been dealt.
std::vector<Card>& TutorialScriptOf(int seat);

}  // namespace varnock
