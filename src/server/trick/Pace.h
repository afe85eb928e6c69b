#pragma once

#include "server/Timers.h"

// How long a trick table waits. Most of it is waiting out what the client shows.
namespace varnock::server::pace {

inline constexpr Seconds kPublicWait = 5;
inline constexpr Seconds kGameStart = 1;
// The client's draw takes 6.2 s; in later rounds only the dealer's icon moves.
inline constexpr Seconds kDealerDraw = 6.6;
inline constexpr Seconds kDealerPass = 0.6;
// From the round's start until the client opens its bid screen.
inline constexpr Seconds kDeal = 6.5;
inline constexpr Seconds kBidCountdown = 11;
// The client stores a bid a frame late, and shows only those stored when the first turn starts.
inline constexpr Seconds kAfterBids = 0.5;
inline constexpr Seconds kBidsShown = 2;
inline constexpr Seconds kTurnCountdown = 6;
// Added to a countdown, so that an answer given in its last moment still counts.
inline constexpr Seconds kMargin = 1.5;
inline constexpr Seconds kComputerThinks = 0.7;
inline constexpr Seconds kBetweenTurns = 0.3;
inline constexpr Seconds kLastCardLands = 0.7;
// The highlight, the cards' flight to the winner and the count going up take 1.5 s.
inline constexpr Seconds kTrickCollected = 1.7;
// The board fills for 1.5 s and then counts down for 11 s.
inline constexpr Seconds kScoreBoard = 13.5;

}  // namespace varnock::server::pace
