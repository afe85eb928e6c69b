#pragma once

#include "engine/widgets/Widget.h"

namespace varnock {

// What a player says, for a few seconds. It fits itself to the text and keeps to the screen.
class ChatBubble : public Component {
 public:
  Ref<Sprite> plate;
  Ref<Label> lbl_ChatMsg;

  // Replaces the text that is showing, and starts its time again.
  void showChatMessage(const std::string& msg);

 private:
  void FitToText();
};

}  // namespace varnock
