/*
 * Makes chip objects from a template and splits an amount into waves of denominations. A chip gets
 * its text and picture after it is instantiated, through ChipsScript::SetValues.
 */
#include "threecard/shared/Chips.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/ui/Builders.h"

namespace varnock {

Template ChipTemplate(float diameter) {
  return {"Chip", [diameter](Ref<GameObject> object) {
            const Ref<ChipsScript> chip = object->Add<ChipsScript>();
            chip->ChipBg = ui::Picture(object, "ChipBg", ChipsScript::arrChipTypeName.front(), {},
                                       Vec2(diameter, diameter));
            chip->lbl_Value = ui::Text(object, "lbl_Value", "", {}, Vec2(0.66, 0.5) * diameter,
                                       {.size = diameter / 3,
                                        .color = theme::kInk,
                                        .weight = FontWeight::Black,
                                        .maxLines = 1});
          }};
}

Ref<GameObject> MakeChip(const Template& prf_Chip, Ref<GameObject> parent, Ref<GameObject> from,
                         int value, const std::optional<std::string>& picture) {
  const Ref<GameObject> chip = Instantiate(prf_Chip, parent);
  // Set in world space, so the chip starts where `from` stands even though it hangs under another
  // parent.
  chip->WorldPosition(from->WorldPosition());
  chip->Get<ChipsScript>()->SetValues(value, picture);
  return chip;
}

Vec2 Scatter(Vec2 min, Vec2 max) {
  return {Random::Range(static_cast<int>(min.x), static_cast<int>(max.x)),
          Random::Range(static_cast<int>(min.y), static_cast<int>(max.y))};
}

// 730 gives one 500, two 100s and, for the remaining 30, (30 + 19) / 20 = 2 chips of 20, so 740 is
// laid. A negative amount counts as 0. The cap holds back the 500s alone, from 100,500 upwards.
std::array<ChipWave, 3> ChipWaves(int amount) {
  constexpr int kBig = 500, kMiddle = 100, kSmall = 20;
  const auto& pictures = ChipsScript::arrChipTypeName;
  amount = std::max(amount, 0);
  return {{{kBig, pictures[2], std::min(amount / kBig, ChipWave::kMostChips)},
           {kMiddle, pictures[1], amount % kBig / kMiddle},
           {kSmall, pictures[0], (amount % kMiddle + kSmall - 1) / kSmall}}};
}

}  // namespace varnock
