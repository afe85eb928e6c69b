#pragma once

#include <vector>

#include "rules/Card.h"
#include "rules/Chance.h"

// How the computer bids and plays the trick-taking game, on the device and on the server.
namespace varnock::rules {

// The tricks a hand is expected to take, 0 to 10.
int EstimateTricks(const std::vector<Card>& hand);

// The estimate, but at least 1.
int ComputerBid(const std::vector<Card>& hand);

// The position in the hand of the card to play, always a legal one. Throws for an empty hand.
int ComputerChoice(const std::vector<Card>& hand, const std::vector<Card>& trick,
                   const Chance& chance);

}  // namespace varnock::rules
