/*
 * A coroutine that writes the count, waits a second and only then tests for 0, so from 2 `onEnd`
 * runs after three seconds.
 */
#include "core/widgets/Countdown.h"

namespace varnock {

Routine Countdown(Ref<Label> label, int from, std::function<void()> onEnd, std::string caption) {
  for (int count = from;; --count) {
    const std::string number = std::to_string(count);
    label->text = caption.empty() ? number : caption + "(" + number + ")";
    co_await Wait(1);
    if (count <= 0) break;
  }
  if (onEnd) onEnd();
}

}  // namespace varnock
