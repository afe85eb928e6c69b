#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/widgets/Widget.h"

namespace varnock {

// The chip of every table game: a picture with the amount on it.
class ChipsScript : public Component {
 public:
  static constexpr std::array arrChipTypeName = {"ChipType_1", "ChipType_2", "ChipType_3",
                                                 "ChipType_4", "ChipType_5"};

  Ref<Sprite> ChipBg;
  Ref<Label> lbl_Value;

  // Without a picture, the amount chooses one. The chip comes to lie above all earlier ones.
  void SetValues(int value, const std::optional<std::string>& spriteImageName = {});
};

}  // namespace varnock
