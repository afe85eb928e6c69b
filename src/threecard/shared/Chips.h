#pragma once

#include "threecard/shared/ChipsScript.h"

namespace varnock {

// "Chip", `diameter` across at scale 1.
Template ChipTemplate(float diameter = 72);

// A new chip under `parent`, standing where `from` does on the screen.
Ref<GameObject> MakeChip(const Template& prf_Chip, Ref<GameObject> parent, Ref<GameObject> from,
                         int value, const std::optional<std::string>& picture = {});

// A random point of whole numbers, from `min` up to but not including `max`.
Vec2 Scatter(Vec2 min, Vec2 max);
inline Vec2 Scatter(Vec2 reach) { return Scatter(-reach, reach); }

struct ChipWave {
  // More would bury the table, and an absurd amount would stall the game.
  static constexpr int kMostChips = 200;

  int value;
  const char* picture;  // For a game that colours its chips by denomination.
  int count;
};

// An amount in chips of 500, 100 and 20. The last wave rounds up.
std::array<ChipWave, 3> ChipWaves(int amount);

}  // namespace varnock
