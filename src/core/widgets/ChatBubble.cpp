/*
 * Puts a message in a bubble, sizes the plate around it, pulls the plate back from the screen's
 * edge, and books two delayed calls that fade and then hide it. A new message cancels both calls
 * first, so the timers of the previous one cannot cut it short.
 */
#include "core/widgets/ChatBubble.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/Tween.h"

namespace varnock {
namespace {

constexpr Seconds kReadingTime = 3, kFadeTime = 0.5;

constexpr Vec2 kSmallestText{48, 32}, kLargestText{380, 210};
constexpr Vec2 kPadding{20, 12};
constexpr float kScreenMargin = 12;

}  // namespace

void ChatBubble::showChatMessage(const std::string& msg) {
  SetActive(true);
  // Undoes the fade to 0.5 that the previous message may have left on the label.
  Tween::Alpha(lbl_ChatMsg, 1, 0);
  lbl_ChatMsg->text = msg;
  FitToText();

  CancelInvoke();
  Invoke("Fade", kReadingTime, [this] { Tween::Alpha(lbl_ChatMsg, 0.5, kFadeTime); });
  Invoke("Hide", kReadingTime + kFadeTime, [this] { SetActive(false); });
}

void ChatBubble::FitToText() {
  lbl_ChatMsg->size = kLargestText;
  // With some slack, so that rounding does not wrap the longest line.
  const Vec2 printed = lbl_ChatMsg->PrintedSize() + Vec2(4, 2);
  lbl_ChatMsg->size = {std::clamp(printed.x, kSmallestText.x, kLargestText.x),
                       std::clamp(printed.y, kSmallestText.y, kLargestText.y)};
  plate->size = lbl_ChatMsg->size + kPadding * 2;
  lbl_ChatMsg->gameObject()->position = plate->LocalRect().Center();

  const float reach = Screen::Area().max.x - kScreenMargin - plate->Width() / 2;
  const float tail = gameObject()->WorldPosition().x;
  // The plate's x is an offset from the bubble. With a reach of 500 and the bubble at 560, it
  // becomes -60.
  plate->gameObject()->position.x = std::clamp(tail, -reach, reach) - tail;
}

}  // namespace varnock
