#pragma once

#include "core/widgets/CardScript.h"
#include "core/widgets/ChatBubble.h"
#include "core/widgets/TurnRing.h"

// Builds the pieces that every game's table has.
namespace varnock {

// A card with its back up and its collider on. `size` multiplies the usual 96 by 134, leaving the
// object's scale free for animations.
Template CardTemplate(std::string name = "Card", float size = 1);
Ref<CardScript> BuildCard(Ref<GameObject> parent, std::string name, Vec2 at, float size = 1);

// "Timerbg", hidden until a turn starts. Around an avatar, it is best some 24 units wider.
Ref<TurnRing> BuildTurnRing(Ref<GameObject> parent, Vec2 at, float diameter);

enum class BubbleSide { Above, Below };
// "m_ChatMsg", hidden until a message comes. Its tail points at `tip`.
Ref<ChatBubble> BuildChatBubble(Ref<GameObject> parent, Vec2 tip,
                                BubbleSide side = BubbleSide::Above);

}  // namespace varnock
