#pragma once

#include "core/startup/GameManager.h"
#include "core/widgets/CardScript.h"
#include "engine/Tween.h"

// The movements that the table's cards share.
namespace varnock {

// A card's face takes the depth above its base, so neighbours keep this far apart.
inline constexpr int kCardDepthStep = 4;
// The name of a card that lies in a centre slot.
inline constexpr char kPlayedCardName[] = "MyChaal";

// Hands the card to `target` where it stands, upright and at full size, and sends it to its middle.
void FlyTo(Ref<CardScript> card, Ref<GameObject> target, Seconds length);

// Narrows the card to an edge, swaps the picture, and widens it again.
Routine TurnFaceUp(Ref<CardScript> card, Seconds half, AudioClip GameManager::*sound = nullptr);

// The winning card grows; any other shrinks and dims.
void Judge(Ref<CardScript> card, bool wins, Ease ease);

}  // namespace varnock
