#pragma once

#include "engine/widgets/Widget.h"

namespace varnock {

inline constexpr char kBorderDotName[] = "fx_ClashWinAnim";
// How far inside its widget's edges a dot runs.
inline constexpr Vec2 kBorderDotInset{15, 10};

// Takes `dot`, a child of the widget, once around it: clockwise from the top left corner.
Routine LapOfBorder(Ref<Widget> widget, Ref<GameObject> dot, Seconds across, Seconds along);

// Runs a dot around a widget, a lap a second, until its own object is hidden.
class TespScript : public Component {
 public:
  Ref<Widget> _UIWidget;
  std::string strAnimName = kBorderDotName;

 private:
  void Start() override { StartRoutine(PlayDotAnimation(_UIWidget)); }
  Routine PlayDotAnimation(Ref<Widget> widget);
};

}  // namespace varnock
