/*
 * Writes the amount on a chip, picks a picture by size when none is given, and stacks the chip by
 * a shared depth counter.
 */
#include "threecard/shared/ChipsScript.h"

#include <algorithm>

#include "core/profile/Settings.h"
#include "foundation/util/Chips.h"

namespace varnock {
namespace {

// A bound belongs to the class above it: 3000 gives index 2, "ChipType_3". From 10000 on the index
// is 4, the last picture.
const char* PictureFor(int value) {
  static constexpr std::array kSizeClasses = {1000, 3000, 7000, 10000};
  const auto above = std::upper_bound(kSizeClasses.begin(), kSizeClasses.end(), value);
  return ChipsScript::arrChipTypeName.at(above - kSizeClasses.begin());
}

}  // namespace

void ChipsScript::SetValues(int value, const std::optional<std::string>& spriteImageName) {
  lbl_Value->text = Util::GetChipInString(value);
  ChipBg->spriteName = spriteImageName.value_or(PictureFor(value));
  // The picture takes its depth first, so the label lies above it.
  ChipBg->depth = Settings::ChipBaseDeapth++;
  lbl_Value->depth = Settings::ChipBaseDeapth++;
}

}  // namespace varnock
