/*
 * Computes where each card of the local player's fan stands, as pure arithmetic on its index, the
 * card count and the table's width; PlaceInFan and PlaceInDeal both go through Place.
 */
#include "trickgame/seat/Fan.h"

#include <algorithm>
#include <cmath>

#include "rules/TrickRules.h"
#include "trickgame/seat/CardMoves.h"

namespace varnock {
namespace {

constexpr float kMiddleHeight = 102;
constexpr int kMiddleDepth = 110, kFirstLeftDepth = 100, kFirstDealtDepth = 999;
constexpr float kTiltPerCard = 5;
constexpr float kMarginInCards = 1.8;

// `step` counts the cards between this one and the middle.
float HeightAt(int step) { return 99 - (8 * step + 5 * step * (step - 1) / 2.f); }

// In a hand of 5, index 0 lies 2 left of the middle: step 1, height 91, tilt 10, depth 96. Its
// mirror image, index 4, gets tilt -10 and depth 118. Depth rises from left to right, so a card
// covers its left neighbour.
FanPlace Place(int index, int count, float width, float widestSpacing) {
  const float fromMiddle = index - (count - 1) / 2.f;
  if (fromMiddle == 0) return {{0, kMiddleHeight}, 0, kMiddleDepth};

  const bool hasMiddleCard = count % 2 == 1;
  const bool isLeft = fromMiddle < 0;
  const int step = static_cast<int>(std::ceil(std::abs(fromMiddle))) - 1;
  const float spacing = std::min(width / (count + kMarginInCards), widestSpacing);
  const float tilt = (hasMiddleCard ? kTiltPerCard : 3) + kTiltPerCard * step;
  const int depth = isLeft ? kFirstLeftDepth - kCardDepthStep * step
                           : kMiddleDepth + kCardDepthStep * (hasMiddleCard ? step + 1 : step);
  return {{fromMiddle * spacing, HeightAt(step)}, isLeft ? tilt : -tilt, depth};
}

}  // namespace

FanPlace PlaceInFan(int index, int count, float width) { return Place(index, count, width, 70); }

FanPlace PlaceInDeal(int index, float width) {
  FanPlace place = Place(index, rules::kTricksPerRound, width, 90);
  place.depth = kFirstDealtDepth + kCardDepthStep * index;
  return place;
}

}  // namespace varnock
