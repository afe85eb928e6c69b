#pragma once

#include "core/popups/ChatScreenScript.h"
#include "core/popups/EmojiScreenScript.h"

// Both are built hidden. While one is open, a tap above it or the back key closes it.
namespace varnock {

Ref<ChatScreenScript> BuildChatScreen(Ref<GameObject> parent);
Ref<EmojiScreenScript> BuildEmojiScreen(Ref<GameObject> parent);

}  // namespace varnock
