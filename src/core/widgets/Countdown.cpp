#include "core/widgets/Countdown.h"

namespace varnock {

Routine Countdown(Ref<Label> label, int from, std::function<void()> onEnd) {
  for (int count = from;; --count) {
    label->text = std::to_string(count);
    co_await Wait(1);
    if (count <= 0) break;
  }
  if (onEnd) onEnd();
}

}  // namespace varnock
