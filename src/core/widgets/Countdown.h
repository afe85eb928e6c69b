#pragma once

#include "engine/widgets/Widget.h"

namespace varnock {

// Shows `from` at once and one less every second. `onEnd` runs a second after the label shows 0,
// which it leaves standing. `countdown_ = StartRoutine(Countdown(timerLabel, 2, Bind(...)))`
// With a caption the label reads "OK(2)".
Routine Countdown(Ref<Label> label, int from, std::function<void()> onEnd,
                  std::string caption = {});

}  // namespace varnock
